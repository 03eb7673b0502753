// SPDX-License-Identifier: MIT
// The whole of the recogniser's judgement of one stroke: the reading it judged, the
// classifier's verdict, and the answer or why there is none. recogniseStroke keeps the answer;
// gesture-eval --explain and loo-eval --explain show the rest.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gestures/detail/recogniser_model.h"
#include "gestures/detail/stroke_analysis.h"
#include "gestures/stroke.h"

namespace gestures::detail {

// Why a stroke got no answer.
enum class Refusal {
    None,                 // it got one
    Unusable,             // degenerate, non-finite, or too short to be a gesture
    NoGestureShape,       // the classifier's most probable class is a shape that is no gesture
    BelowMinProbability,  // the classifier is not sure enough of its gesture
    OutsideBox,           // further outside what its class was learnt from than allowed
    NotRegistered,        // its gesture is not one of the registered ones
};

struct StrokeJudgement {
    StrokeAnalysis analysis;
    // The classifier's verdict, for a Closed or Open stroke, and the names of the outputs of
    // the network that gave it (for an explanation; empty where the network has none).
    ShapeVerdict verdict;
    const std::vector<std::string>* verdictShapes = nullptr;
    // The gesture the stroke reads as, registered or not: the line's, or the classifier's most
    // probable class when that is a gesture.
    std::optional<GestureId> candidate;
    std::optional<GestureId> answer;
    Refusal refusal = Refusal::None;
    // The model's networks that judged it, chosen by the registered gestures.
    const ShapeNetworks* networks = nullptr;
};

[[nodiscard]] StrokeJudgement judgeStroke(std::span<const StrokePoint> stroke,
                                          std::span<const GestureId> registered,
                                          const RecogniserModel& model);

}  // namespace gestures::detail
