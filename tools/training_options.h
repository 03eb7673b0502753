// SPDX-License-Identifier: MIT
// The training options that gesture-train and loo-eval share, read strictly, and the settings
// written out as text, so that a generated model says how it was made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/command_line.h"
#include "tools/dev_data.h"
#include "tools/recogniser_training.h"

namespace tools {

// The options' usage, one line each.
inline constexpr std::string_view kTrainingOptionsUsage =
    "  --epochs N            passes over the training copies (1 to 10000)\n"
    "  --rate R              the learning rate (0.00001 to 1)\n"
    "  --decay D             the weight decay (0 to 1)\n"
    "  --seed N              the seed of the weights and the shuffling (0 to 4294967295)\n"
    "  --box W               how far each class's box of inputs is widened (0 to 10)\n"
    "  --box-tolerance T     how far outside its box a sure answer may lie (0 to 10)\n"
    "  --min-probability P   the least probability of an answer (0 to 0.99)\n"
    "  --margin M            the line limits' margin beyond the training lines (1 to 10)\n"
    "  --no-points           the open network without the path's points\n"
    "  --synthetic FILE      a file of a program's strokes, learnt only by the networks that\n"
    "                        answer their gestures (may be given more than once)\n"
    "  --every-gesture-open-only SET,...\n"
    "                        learn the strokes of these recording sets only in the open\n"
    "                        network of every gesture, never in a closed network nor the\n"
    "                        main window's\n"
    "  --test-only SET,...   never learn the strokes of these recording sets (they are only\n"
    "                        scored)\n";

// When `option` is a training option, reads its value (if it takes one) into `settings` and
// says so; a bad value throws cli::UsageError.
bool readTrainingOption(std::string_view option, cli::Arguments& args, TrainingSettings& settings);

// What a tool learns from: the straight strokes, the human stroke files and the settings.
struct TrainingInputs {
    std::string linesPath;
    std::vector<std::string> humanPaths;
    // Strokes a program drew for the gestures no recording holds: the networks of the main
    // window's eight, which answer none of those gestures, learn no shapes from them.
    std::vector<std::string> syntheticPaths;
    TrainingSettings settings;
    // Recording sets whose strokes are never learnt from, only scored.
    std::vector<std::string> testOnlySets;
    // Recording sets whose strokes only the open network of every gesture learns.
    std::vector<std::string> everyGestureOpenOnlySets;
};

// The strokes of `human` that may be learnt from: those of no test-only set, marked when only
// the open network of every gesture may learn them.
[[nodiscard]] std::vector<LabelledStroke> learnable(const std::vector<LabelledStroke>& human,
                                                    const TrainingInputs& inputs);

// Reads one word of a training tool's command line that is none of the tool's own options:
// `--lines FILE`, `--synthetic FILE`, a training option, or a human stroke file; any other option
// throws cli::UsageError.
void readTrainingArgument(std::string_view arg, cli::Arguments& args, TrainingInputs& inputs);

// Throws cli::UsageError when the lines file or every human file is missing.
void requireTrainingData(const TrainingInputs& inputs);

// Every setting, as `name value` pairs separated by spaces.
[[nodiscard]] std::string describeSettings(const TrainingSettings& settings);

}  // namespace tools
