// SPDX-License-Identifier: MIT
// gesture-train: learns the recogniser's model from all development strokes and prints it as
// C++ source (gestures/trained_model.cpp).
//
//   gesture-train HUMAN_FILE LINES_FILE > gestures/trained_model.cpp
#include <iostream>
#include <string>

#include "tools/dev_data.h"
#include "tools/model_source_writer.h"
#include "tools/recogniser_training.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gesture-train HUMAN_FILE LINES_FILE\n";
        return 2;
    }
    std::string error;
    const auto data = strokefile::loadDevData(argv[1], argv[2], error);
    if (!data) {
        std::cerr << error << "\n";
        return 2;
    }
    const gestures::RecogniserModel model = strokefile::trainModel(data->human, data->lines);
    strokefile::writeModelSource(std::cout, model,
                                 "Learnt from all five people of human-dev.strokes and all of "
                                 "lines-dev.strokes with the default training settings.");
    return 0;
}
