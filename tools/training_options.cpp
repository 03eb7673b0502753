// SPDX-License-Identifier: MIT
#include "tools/training_options.h"

#include <charconv>
#include <cstdint>

#include "gestures/detail/stroke_inputs.h"

namespace strokefile {
namespace {

// The shortest text that reads back as exactly `v`, the same from every standard library.
std::string number(double v) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return error == std::errc() ? std::string(buffer, end) : "nan";
}

}  // namespace

bool readTrainingOption(std::string_view option, cli::Arguments& args, TrainingSettings& settings) {
    NetworkSettings& net = settings.network;
    if (option == "--epochs") {
        net.epochs = args.wholeOf(option, 1, 10000);
    } else if (option == "--rate") {
        net.learningRate = args.realOf(option, 1e-5, 1);
    } else if (option == "--decay") {
        net.weightDecay = args.realOf(option, 0, 1);
    } else if (option == "--seed") {
        net.seed = static_cast<std::uint32_t>(args.wholeOf(option, 0, UINT32_MAX));
    } else if (option == "--box") {
        net.boxWidening = args.realOf(option, 0, 10);
    } else if (option == "--box-tolerance") {
        settings.boxTolerance = args.realOf(option, 0, 10);
    } else if (option == "--min-probability") {
        settings.minProbability = args.realOf(option, 0, 0.99);
    } else if (option == "--margin") {
        const double m = args.realOf(option, 1, 10);
        settings.lineBendMargin = m;
        settings.lineSpreadMargin = m;
        settings.lineEndTurnMargin = m;
    } else if (option == "--no-points") {
        net.ignoredFrom = gestures::detail::kPointsBegin;
    } else {
        return false;
    }
    return true;
}

void readTrainingArgument(std::string_view arg, cli::Arguments& args, TrainingInputs& inputs) {
    if (arg == "--lines") {
        inputs.linesPath = args.valueOf(arg);
    } else if (readTrainingOption(arg, args, inputs.settings)) {
    } else if (arg.starts_with("--")) {
        throw cli::UsageError("unknown option " + std::string(arg));
    } else {
        inputs.humanPaths.emplace_back(arg);
    }
}

void requireTrainingData(const TrainingInputs& inputs) {
    if (inputs.linesPath.empty()) {
        throw cli::UsageError("--lines LINES_FILE is missing");
    }
    if (inputs.humanPaths.empty()) {
        throw cli::UsageError("no human stroke file given");
    }
}

std::string describeSettings(const TrainingSettings& s) {
    const NetworkSettings& n = s.network;
    std::string text = "epochs " + std::to_string(n.epochs) + " batch " + std::to_string(n.batch) +
                       " hidden " + std::to_string(n.hidden) + " rate " + number(n.learningRate) +
                       " decay " + number(n.weightDecay) + " seed " + std::to_string(n.seed) +
                       " box-quantile " + number(n.boxQuantile) + " box " + number(n.boxWidening) +
                       " box-tolerance " + number(s.boxTolerance) + " min-probability " +
                       number(s.minProbability) + " kept-quantile " + number(s.keptQuantile) +
                       " straightness-margin " + number(s.straightnessMargin) + " margins " +
                       number(s.lineSpreadMargin) + "/" + number(s.lineBendMargin) + "/" +
                       number(s.lineEndTurnMargin) + " gap-margin " + number(s.gapMargin);
    if (n.ignoredFrom != NetworkSettings{}.ignoredFrom) {
        text += " ignored-from " + std::to_string(n.ignoredFrom);
    }
    return text;
}

}  // namespace strokefile
