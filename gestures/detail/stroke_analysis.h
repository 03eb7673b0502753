// SPDX-License-Identifier: MIT
// The stages a stroke goes through before a shape classifier is asked: resampling, the line
// test, cutting a shape drawn several times round to its first lap, finding its closed outline,
// and measuring the classifier's inputs. Training runs the same stages, so the classifiers learn
// from exactly what they will judge.
#pragma once

#include <optional>
#include <span>

#include "gestures/detail/recogniser_model.h"
#include "gestures/detail/straight_stroke.h"
#include "gestures/detail/stroke_inputs.h"
#include "gestures/stroke.h"

namespace gestures::detail {

enum class StrokeKind {
    Unusable,  // degenerate, non-finite or too small
    Line,
    Closed,  // comes back to its start: judged by its outline
    // Comes nearly back to its start (a circle stopped short, a question mark): judged by its
    // outline when the closed classifier is sure, else as an open stroke.
    NearlyClosed,
    Open,  // anything else
};

struct StrokeAnalysis {
    StrokeKind kind = StrokeKind::Unusable;
    std::optional<GestureId> line;  // set for a Line
    LineFeatures lineFeatures;
    // The closed outline's features, whenever the stroke comes near enough its start to have
    // one; a Closed or NearlyClosed stroke always has them.
    std::optional<ClosedInputs> closed;
    // Valid for an Open or NearlyClosed stroke, and for a Line: a check whose first leg is
    // short passes the line test, and only the open classifier tells it from a hooked line.
    OpenInputs open{};
};

[[nodiscard]] StrokeAnalysis analyseStroke(std::span<const StrokePoint> stroke,
                                           const RecogniserModel& model);

}  // namespace gestures::detail
