// SPDX-License-Identifier: MIT
#include "tools/model_source_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "gestures/catalogue.h"

namespace tools {
namespace {

template <typename Array>
std::string list(const Array& values, std::size_t from = 0, std::size_t count = SIZE_MAX) {
    std::string s = "";
    const std::size_t to =
        std::min(values.size(), count == SIZE_MAX ? values.size() : from + count);
    for (std::size_t i = from; i < to; ++i) {
        s += (i == from ? "" : ", ") + exactNumber(values[i]);
    }
    return s;
}

// A label as the engine's own name for it, so a reader sees which output is which.
std::string labelName(int label) {
    if (label == gestures::detail::kRejectLabel) {
        return "kRejectLabel";
    }
    return std::string(gestures::standardIdentifier(label).value_or("?"));
}

// `text` as a C++ string literal: a shape's name comes from a stroke file's comment and may
// hold any character, none of which may end the literal early or change what it says.
std::string quoted(std::string_view text) {
    std::string s = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A question mark too: two in a row followed by another character once made a trigraph.
        if (c == '"' || c == '\\' || c == '?') {
            s += '\\';
            s += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            // Octal takes at most three digits, so a digit after it stays a character of its own.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(byte));
            s += escape;
        } else {
            s += c;
        }
    }
    return s + "\"";
}

// `values` as rows of `width`, one a line, each opened by the comment `names[row]`.
template <typename Array>
void writeRows(std::ostream& out, const std::string& target, const Array& values, std::size_t width,
               const std::vector<std::string>& names) {
    out << target << " = {\n";
    for (std::size_t row = 0; row * width < values.size(); ++row) {
        out << "        /* " << names[row] << " */ " << list(values, row * width, width) << ",\n";
    }
    out << "    };\n";
}

// `texts` as string literals, as many to a line as fit in a hundred columns, so that a new
// shape shows in a diff as a line or two.
void writeWrapped(std::ostream& out, const std::string& target,
                  const std::vector<std::string>& texts) {
    if (texts.empty()) {
        out << target << " = {};\n";
        return;
    }
    constexpr std::size_t kColumns = 100;
    const std::string indent = "        ";
    out << target << " = {\n";
    std::string line = indent;
    for (const std::string& text : texts) {
        const std::string item = quoted(text) + ",";
        if (line.size() > indent.size() && line.size() + 1 + item.size() > kColumns) {
            out << line << "\n";
            line = indent;
        }
        line += (line.size() > indent.size() ? " " : "") + item;
    }
    out << line << "\n    };\n";
}

template <typename Network>
void writeNetwork(std::ostream& out, const std::string& name, const Network& net) {
    const std::string m = "    m." + name + ".";
    std::vector<std::string> labels;
    std::vector<std::string> units;
    for (const int label : net.labels) {
        labels.push_back(labelName(label));
    }
    for (std::size_t j = 0; j < gestures::detail::kHiddenUnits; ++j) {
        units.push_back("unit " + std::to_string(j));
    }
    const std::size_t inputs = net.inputMean.size();
    std::string labelList;
    for (const std::string& l : labels) {
        labelList += (labelList.empty() ? "" : ", ") + l;
    }
    out << m << "labels = {" << labelList << "};\n";
    writeWrapped(out, m + "shapes", net.shapes);
    out << m << "inputMean = {" << list(net.inputMean) << "};\n"
        << m << "inputScale = {" << list(net.inputScale) << "};\n";
    writeRows(out, m + "hiddenWeights", net.hiddenWeights, inputs, units);
    out << m << "hiddenBias = {" << list(net.hiddenBias) << "};\n";
    writeRows(out, m + "outputWeights", net.outputWeights, gestures::detail::kHiddenUnits, labels);
    out << m << "outputBias = {" << list(net.outputBias) << "};\n";
    for (std::size_t k = 0; k < net.lowest.size(); ++k) {
        out << m << "lowest.push_back({" << list(net.lowest[k]) << "});  // " << labels[k] << "\n"
            << m << "highest.push_back({" << list(net.highest[k]) << "});\n";
    }
}

}  // namespace

std::string exactNumber(double v) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return error == std::errc() ? std::string(buffer, end) : "nan";
}

void writeModelSource(std::ostream& out, const gestures::detail::RecogniserModel& model,
                      const std::vector<std::string>& provenance) {
    out << "// SPDX-License-Identifier: MIT\n"
        << "// clang-format off\n"
        << "// Generated by gesture-train; do not edit.\n";
    for (const std::string& line : provenance) {
        out << "// " << line << "\n";
    }
    out << "#include \"gestures/detail/recogniser_model.h\"\n\n"
        << "namespace gestures::detail {\nnamespace {\n\n"
        << "RecogniserModel makeModel() {\n"
        << "    RecogniserModel m;\n"
        << "    m.line.minStraightness = " << exactNumber(model.line.minStraightness) << ";\n"
        << "    m.line.maxSpread = " << exactNumber(model.line.maxSpread) << ";\n"
        << "    m.line.maxBend = " << exactNumber(model.line.maxBend) << ";\n"
        << "    m.line.maxEndTurnDegrees = " << exactNumber(model.line.maxEndTurnDegrees) << ";\n"
        << "    m.line.maxAxisAngleDegrees = " << exactNumber(model.line.maxAxisAngleDegrees)
        << ";\n"
        << "    m.line.minChordPixels = " << exactNumber(model.line.minChordPixels) << ";\n"
        << "    m.minPathPixels = " << exactNumber(model.minPathPixels) << ";\n"
        << "    m.minProbability = " << exactNumber(model.minProbability) << ";\n"
        << "    m.boxTolerance = " << exactNumber(model.boxTolerance) << ";\n"
        << "    m.maxClosedGap = " << exactNumber(model.maxClosedGap) << ";\n"
        << "    m.maxNearlyClosedGap = " << exactNumber(model.maxNearlyClosedGap) << ";\n"
        << "    m.maxNearlyClosedLeftOut = " << exactNumber(model.maxNearlyClosedLeftOut) << ";\n"
        << "    m.minNearlyClosedProbability = " << exactNumber(model.minNearlyClosedProbability)
        << ";\n"
        << "    m.minCheckOverLineProbability = " << exactNumber(model.minCheckOverLineProbability)
        << ";\n"
        << "    m.minOpenOverClosedProbability = "
        << exactNumber(model.minOpenOverClosedProbability) << ";\n";
    writeNetwork(out, "everyGesture.closed", model.everyGesture.closed);
    writeNetwork(out, "everyGesture.open", model.everyGesture.open);
    writeNetwork(out, "mainWindow.closed", model.mainWindow.closed);
    writeNetwork(out, "mainWindow.open", model.mainWindow.open);
    out << "    return m;\n}\n\n}  // namespace\n\n"
        << "const RecogniserModel& trainedModel() {\n"
        << "    static const RecogniserModel model = makeModel();\n"
        << "    return model;\n}\n\n}  // namespace gestures::detail\n";
}

}  // namespace tools
