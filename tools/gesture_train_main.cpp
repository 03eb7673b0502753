// SPDX-License-Identifier: MIT
// gesture-train: learns the recogniser's model from all development strokes and prints it as
// C++ source (gestures/detail/trained_model.cpp).
//
//   gesture-train --lines LINES_FILE HUMAN_FILE... > gestures/detail/trained_model.cpp
#include <iostream>
#include <string>
#include <vector>

#include "tools/dev_data.h"
#include "tools/model_source_writer.h"
#include "tools/recogniser_training.h"

int main(int argc, char** argv) {
    std::string linesPath;
    std::vector<std::string> humanPaths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--lines" && i + 1 < argc) {
            linesPath = argv[++i];
        } else {
            humanPaths.push_back(arg);
        }
    }
    if (linesPath.empty() || humanPaths.empty()) {
        std::cerr << "usage: gesture-train --lines LINES_FILE HUMAN_FILE...\n";
        return 2;
    }
    std::string error;
    const auto data = strokefile::loadDevData(humanPaths, linesPath, error);
    if (!data) {
        std::cerr << error << "\n";
        return 2;
    }
    const gestures::RecogniserModel model = strokefile::trainModel(data->human, data->lines);
    strokefile::writeModelSource(std::cout, model,
                                 "Learnt from every person of the human development files and "
                                 "all of lines-dev.strokes with the default training settings.");
    return 0;
}
