// SPDX-License-Identifier: MIT
#include "gestures/stroke_recogniser.h"

#include <algorithm>

#include "gestures/detail/stroke_analysis.h"

namespace gestures {
namespace {

// Turns a stroke into a registered gesture number, or nothing. recogniseStroke has the stroke
// analysed and sorted by kind: a line already carries its gesture, while closed and open strokes
// each go through answer to their own network. Whichever way a result comes, it must be in the
// caller's list.
bool isRegistered(std::span<const GestureId> registered, int id) {
    return std::find(registered.begin(), registered.end(), id) != registered.end();
}

// The classifier's answer, when it is sure enough of it, the stroke lies no further outside
// what its class was learnt from than that certainty allows, and it is registered.
template <std::size_t Inputs>
std::optional<GestureId> answer(const ShapeNetwork<Inputs>& network,
                                const std::array<double, Inputs>& inputs,
                                std::span<const GestureId> registered,
                                const RecogniserModel& model) {
    const auto v = network.classify(inputs);
    // Written as a negated comparison so that a NaN probability is refused too, as is one exactly
    // at the minimum.
    if (!(v.probability > model.minProbability) || !withinAllowance(v, model)) {
        return std::nullopt;
    }
    const int label = network.labels[v.output];
    if (label == kRejectLabel || !isRegistered(registered, label)) {
        return std::nullopt;
    }
    return static_cast<GestureId>(label);
}

}  // namespace

std::optional<GestureId> recogniseStroke(std::span<const StrokePoint> stroke,
                                         std::span<const GestureId> registered,
                                         const RecogniserModel& model) {
    // With nothing registered no result could pass, so the analysis is skipped.
    if (registered.empty()) {
        return std::nullopt;
    }
    const StrokeAnalysis a = analyseStroke(stroke, model);
    switch (a.kind) {
        case StrokeKind::Line:
            // The kind alone vouches for the optional: analyseStroke must set line for Line and
            // closed for Closed.
            if (isRegistered(registered, *a.line)) {
                return a.line;
            }
            return std::nullopt;
        case StrokeKind::Closed:
            return answer(model.closedShapes, *a.closed, registered, model);
        case StrokeKind::Open:
            return answer(model.openShapes, a.open, registered, model);
        case StrokeKind::Unusable:
            break;
    }
    return std::nullopt;
}

}  // namespace gestures
