// SPDX-License-Identifier: MIT
// The stages a stroke goes through before any class model is asked: resampling, the line test,
// the closure test, and the features of the stage it ends in. Training runs the same stages, so
// each class model sees exactly the strokes it will judge.
#pragma once

#include <optional>
#include <span>

#include "gestures/closed_shape.h"
#include "gestures/line_test.h"
#include "gestures/open_stroke.h"
#include "gestures/recogniser_model.h"
#include "gestures/stroke.h"

namespace gestures {

enum class StrokeKind {
    Unusable,  // degenerate, non-finite, too small, or a closed outline with no area
    Line,
    Closed,
    Open,
};

struct StrokeAnalysis {
    StrokeKind kind = StrokeKind::Unusable;
    std::optional<GestureId> line;  // set for a Line
    // Only the straightness when that is too low for a line.
    LineFeatures lineFeatures;
    Closure closure;
    ClosedFeatures closed{};  // valid for a Closed stroke
    OpenFeatures open{};      // valid for an Open stroke
};

[[nodiscard]] StrokeAnalysis analyseStroke(std::span<const StrokePoint> stroke,
                                           const RecogniserModel& model);

}  // namespace gestures
