// SPDX-License-Identifier: MIT
// gesture-train: learns the recogniser's model from all development strokes and prints it as
// C++ source (gestures/trained_model.cpp).
//
//   gesture-train HUMAN_FILE LINES_FILE > gestures/trained_model.cpp
#include <iostream>

#include "tools/dev_data.h"
#include "tools/model_source_writer.h"
#include "tools/recogniser_training.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gesture-train HUMAN_FILE LINES_FILE\n";
        return 2;
    }
    const strokefile::StrokeFile humanFile = strokefile::readStrokeFile(argv[1]);
    const strokefile::StrokeFile linesFile = strokefile::readStrokeFile(argv[2]);
    for (const auto* f : {&humanFile, &linesFile}) {
        if (!f->error.empty()) {
            std::cerr << f->error << "\n";
            return 2;
        }
    }
    const auto human = strokefile::labelHumanStrokes(humanFile.strokes);
    if (!human) {
        std::cerr << argv[1] << ": expected 5 people x 480 strokes\n";
        return 2;
    }
    const auto lines = strokefile::labelSyntheticStrokes(linesFile.strokes);
    const gestures::RecogniserModel model = strokefile::trainModel(*human, lines);
    strokefile::writeModelSource(std::cout, model,
                                 "Learnt from all five people of human-dev.strokes and all of "
                                 "lines-dev.strokes with the default training settings.");
    return 0;
}
