// SPDX-License-Identifier: MIT
#include "tools/training_options.h"

#include <algorithm>
#include <cstdint>

#include "gestures/detail/stroke_inputs.h"
#include "tools/model_source_writer.h"

namespace tools {

// Turns command-line arguments into the inputs and settings of a training run, and settings back
// into one line of text. readTrainingArgument takes one argument at a time and hands what it does
// not know to readTrainingOption, whose false means the option is not one of its own. Both draw an
// option's value from the same `args`, so each value is used up with its option.
// requireTrainingData makes sense only once every argument has been read, and learnable then picks
// the strokes to train on.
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
        // One value for three margins: `--margin 2` doubles the line bend, spread and end turn
        // limits alike, while the straightness, gap and nearly-closed margins keep theirs.
        const double m = args.realOf(option, 1, 10);
        settings.lineBendMargin = m;
        settings.lineSpreadMargin = m;
        settings.lineEndTurnMargin = m;
    } else if (option == "--no-points") {
        net.ignoredFrom = gestures::detail::kPointsBegin;
    } else {
        // Nothing has been taken from `args` or changed by now, so the caller can still treat the
        // option as its own or refuse it.
        return false;
    }
    return true;
}

void readTrainingArgument(std::string_view arg, cli::Arguments& args, TrainingInputs& inputs) {
    if (arg == "--lines") {
        inputs.linesPath = args.valueOf(arg);
    } else if (arg == "--synthetic") {
        inputs.syntheticPaths.emplace_back(args.valueOf(arg));
    } else if (arg == "--test-only" || arg == "--every-gesture-open-only") {
        // A reference, so the names land in the chosen list itself, and giving the option again
        // adds to it.
        std::vector<std::string>& sets =
            arg == "--test-only" ? inputs.testOnlySets : inputs.everyGestureOpenOnlySets;
        const std::string_view value = args.valueOf(arg);
        for (const std::string_view set : cli::splitList(value)) {
            // An empty name would match strokes whose set is empty in learnable.
            if (set.empty()) {
                throw cli::UsageError(std::string(arg) + ": '" + std::string(value) +
                                      "' names an empty set");
            }
            sets.emplace_back(set);
        }
    } else if (readTrainingOption(arg, args, inputs.settings)) {
    } else if (arg.starts_with("--")) {
        // Must come after readTrainingOption has been tried, or its options would be refused here.
        throw cli::UsageError("unknown option " + std::string(arg));
    } else {
        inputs.humanPaths.emplace_back(arg);
    }
}

// Copies the strokes in their order; a set named in both lists is left out, as test-only is
// checked first.
std::vector<LabelledStroke> learnable(const std::vector<LabelledStroke>& human,
                                      const TrainingInputs& inputs) {
    const auto among = [](const std::vector<std::string>& sets, const std::string& set) {
        return std::find(sets.begin(), sets.end(), set) != sets.end();
    };
    std::vector<LabelledStroke> out;
    for (const LabelledStroke& s : human) {
        if (!among(inputs.testOnlySets, s.set)) {
            out.push_back(s);
            // Set on the copy either way, replacing whatever flag the stroke came with.
            out.back().everyGestureOpenOnly = among(inputs.everyGestureOpenOnlySets, s.set);
        }
    }
    return out;
}

// Synthetic strokes alone do not satisfy this.
void requireTrainingData(const TrainingInputs& inputs) {
    if (inputs.linesPath.empty()) {
        throw cli::UsageError("--lines LINES_FILE is missing");
    }
    if (inputs.humanPaths.empty()) {
        throw cli::UsageError("no human stroke file given");
    }
}

// Real numbers go through exactNumber, since six decimals would show a decay of 1e-7 as zero. The
// three line margins stand as spread/bend/end turn.
std::string describeSettings(const TrainingSettings& s) {
    const NetworkSettings& n = s.network;
    std::string text =
        "epochs " + std::to_string(n.epochs) + " batch " + std::to_string(n.batch) + " hidden " +
        std::to_string(n.hidden) + " members " + std::to_string(n.members) + " rate " +
        exactNumber(n.learningRate) + " decay " + exactNumber(n.weightDecay) + " seed " +
        std::to_string(n.seed) + " box-quantile " + exactNumber(n.boxQuantile) + " box " +
        exactNumber(n.boxWidening) + " box-tolerance " + exactNumber(s.boxTolerance) +
        " min-probability " + exactNumber(s.minProbability) + " kept-quantile " +
        exactNumber(s.keptQuantile) + " straightness-margin " + exactNumber(s.straightnessMargin) +
        " margins " + exactNumber(s.lineSpreadMargin) + "/" + exactNumber(s.lineBendMargin) + "/" +
        exactNumber(s.lineEndTurnMargin) + " gap-margin " + exactNumber(s.gapMargin) +
        " nearly-closed-margin " + exactNumber(s.nearlyClosedMargin);
    // Compared with a fresh NetworkSettings, so the text mentions it only when it differs from the
    // default.
    if (n.ignoredFrom != NetworkSettings{}.ignoredFrom) {
        text += " ignored-from " + std::to_string(n.ignoredFrom);
    }
    return text;
}

}  // namespace tools
