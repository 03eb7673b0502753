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
    // The closed outline's features, read from the stroke's start with an overshoot left out,
    // whenever the stroke comes near enough its start to have one (and this is the reading
    // judged, or both are measured).
    std::optional<ClosedInputs> closed;
    // The outline read back from the stroke's end instead, a lead-in left out, when that is
    // another outline (and the one judged, or both are measured). A stroke that runs on across
    // its first leg has, drawn the other way round, a lead-in that the first reading keeps.
    std::optional<ClosedInputs> closedFromEnd;
    // Whether the stroke went more than once round the same outline, which was cut to its
    // first lap.
    bool lapped = false;
    // Whether the reading from the end is the one judged: it is when its ends come closer
    // together, for its length.
    bool readFromEnd = false;
    // The reading judged; a Closed or NearlyClosed stroke always has it.
    [[nodiscard]] const std::optional<ClosedInputs>& judgedOutline() const {
        return readFromEnd ? closedFromEnd : closed;
    }
    // Valid for every usable stroke: a check whose first leg is short passes the line test, and
    // only the open classifier tells it from a hooked line; a stroke out and back along a line
    // closes, and only the open classifier says which way it went.
    OpenInputs open{};
};

// Closed, NearlyClosed or Open, by how far apart the ends of the outline judged stay and how
// much of the path it leaves out, against the model's limits.
[[nodiscard]] StrokeKind closureKind(const StrokeAnalysis& a, const RecogniserModel& model);

// Which readings of a closed outline are measured: the one judged, or both (for training,
// which learns from both).
enum class Readings { Judged, Both };

[[nodiscard]] StrokeAnalysis analyseStroke(std::span<const StrokePoint> stroke,
                                           const RecogniserModel& model,
                                           Readings readings = Readings::Judged);

}  // namespace gestures::detail
