// SPDX-License-Identifier: MIT
// Learning the recogniser's model from labelled strokes: the line limits from straight strokes,
// the closure limit and the class models from human strokes (with reversed, start-shifted,
// rotated and squeezed copies of the closed shapes).
#pragma once

#include <span>
#include <vector>

#include "gestures/recogniser_model.h"
#include "tools/dev_data.h"

namespace strokefile {

struct TrainingSettings {
    // The share of training positives that each learnt limit keeps, and how far beyond that
    // quantile the limit is set, since other people draw more loosely than the training ones.
    double keptQuantile = 0.99;
    double lineSpreadMargin = 1.3;
    double straightnessMargin = 0.03;
    double gapMargin = 1.5;
    double closedMargin = 4.0;
    double openMargin = 3.0;
    // Rejected strokes whose closure gap is within this factor of the limit train both the
    // closed and the open models.
    double nearClosedFactor = 1.3;
    // Rotated copies of the open gestures (the check) trained on as well: people tilt a check
    // more than four people show.
    std::vector<double> openRotations = {-20.0, 20.0};
    // Whether one more model pools all rejected shapes.
    bool pooledRejects = false;
    // Share of a class's covariance pulled towards its diagonal, so that a few dozen examples
    // do not give an over-confident model.
    double shrinkage = 0.6;
};

// `human` are the training people's strokes, `lines` straight strokes labelled with their
// direction.
[[nodiscard]] gestures::RecogniserModel trainModel(std::span<const LabelledStroke> human,
                                                   std::span<const LabelledStroke> lines,
                                                   const TrainingSettings& settings = {});

}  // namespace strokefile
