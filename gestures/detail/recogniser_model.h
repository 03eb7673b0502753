// SPDX-License-Identifier: MIT
// Everything the recogniser learnt from example strokes: the limits of the line test, the
// closure limit, and the classifiers of closed outlines and of open strokes.
#pragma once

#include "gestures/detail/line_test.h"
#include "gestures/detail/shape_network.h"
#include "gestures/detail/stroke_inputs.h"

namespace gestures {

struct RecogniserModel {
    // Learnt from straight strokes, and from the rejected shapes that look most like them.
    LineLimits line;
    // Set by hand: a stroke whose path is shorter than this many pixels is a click or a tremor,
    // not a gesture.
    double minPathPixels = 30;
    // Set by hand: a classifier's answer is taken only when it gives it better than even odds
    // against all other classes together.
    double minProbability = 0.5;
    // Learnt from the closed shapes: a stroke whose ends stay further apart than this share of
    // its outline's length is judged as an open stroke, and so can never be a circle, square or
    // triangle, however round or square it looks.
    double maxClosedGap = 0.15;
    // Learnt from the human strokes: circles, squares and triangles against the rejected shapes
    // that close; checks against the rest.
    ShapeNetwork<kClosedFeatureCount> closedShapes;
    ShapeNetwork<kOpenInputCount> openShapes;
};

// The model learnt from all development strokes, shipped with the program.
[[nodiscard]] const RecogniserModel& trainedModel();

}  // namespace gestures
