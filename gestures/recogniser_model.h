// SPDX-License-Identifier: MIT
// Everything the recogniser learnt from example strokes: the limits of the line and closure
// tests and the class models of closed shapes and open strokes.
#pragma once

#include <vector>

#include "gestures/closed_shape.h"
#include "gestures/gaussian_class.h"
#include "gestures/line_test.h"
#include "gestures/open_stroke.h"

namespace gestures {

struct RecogniserModel {
    LineLimits line;
    // A stroke whose closure gap is at most this is a closed shape.
    double maxClosedGap = 0.1;
    // Strokes whose path is shorter than this many pixels mean nothing.
    double minPathPixels = 30;
    std::vector<GaussianClass<kClosedFeatureCount>> closed;
    std::vector<GaussianClass<kOpenFeatureCount>> open;
};

// The model learnt from the development strokes of all people, shipped with the program.
[[nodiscard]] const RecogniserModel& trainedModel();

}  // namespace gestures
