// SPDX-License-Identifier: MIT
#include "gestures/detail/stroke_judgement.h"

#include "gestures/standard_gestures.h"
#include "gestures/stroke_recogniser.h"

namespace gestures::detail {
namespace {

// The classifier's answer, when it is sure enough of it, the stroke lies no further outside
// what its class was learnt from than that certainty allows, and it or its family is registered.
template <std::size_t Inputs>
void judgeShape(const ShapeNetwork<Inputs>& network, const std::array<double, Inputs>& inputs,
                std::span<const GestureId> registered, const RecogniserModel& model,
                StrokeJudgement& j) {
    j.verdict = network.classify(inputs);
    j.verdictShapes = &network.shapes;
    const int label = network.labels.empty() ? kRejectLabel : network.labels[j.verdict.output];
    if (label == kRejectLabel) {
        j.refusal = Refusal::NoGestureShape;
        return;
    }
    j.candidate = static_cast<GestureId>(label);
    if (j.analysis.lapped) {
        j.candidate = lappedGesture(*j.candidate);
    }
    if (!(j.verdict.probability > model.minProbability)) {
        j.refusal = Refusal::BelowMinProbability;
    } else if (!withinAllowance(j.verdict, model)) {
        j.refusal = Refusal::OutsideBox;
    } else if (const auto answer = answerAmong(*j.candidate, registered)) {
        j.answer = answer;
    } else {
        j.refusal = Refusal::NotRegistered;
    }
}

// Whether the classifier found a gesture it is at least `p` sure of, within its box: the answer
// when that gesture is registered. Registration only filters; it never lets another reading win.
bool foundGesture(const StrokeJudgement& j, double p) {
    return (j.answer || j.refusal == Refusal::NotRegistered) && j.verdict.probability >= p;
}

}  // namespace

StrokeJudgement judgeStroke(std::span<const StrokePoint> stroke,
                            std::span<const GestureId> registered, const RecogniserModel& model) {
    StrokeJudgement j;
    j.networks = &networksFor(model, registered);
    const ShapeNetworks& networks = *j.networks;
    j.analysis = analyseStroke(stroke, model);
    switch (j.analysis.kind) {
        case StrokeKind::Line: {
            // A check drawn flat with a short first leg passes for a line with a hook; the open
            // classifier, which learnt straight strokes as a shape that is no gesture, has the
            // first word when it is sure of a check; anything else stays the line it is. Not of
            // a scratch-out: samples that jitter back and forth along a line look like one to
            // it, but a scratch-out's passes lie beside each other, which no line does.
            StrokeJudgement asOpen = j;
            judgeShape(networks.open, j.analysis.open, registered, model, asOpen);
            if (foundGesture(asOpen, model.minCheckOverLineProbability) &&
                asOpen.candidate != sgiScratchout) {
                return asOpen;
            }
            j.candidate = j.analysis.line;
            j.answer = answerAmong(*j.analysis.line, registered);
            if (!j.answer) {
                j.refusal = Refusal::NotRegistered;
            }
            break;
        }
        case StrokeKind::Closed: {
            StrokeJudgement asClosed = j;
            judgeShape(networks.closed, *j.analysis.judgedOutline(), registered, model, asClosed);
            if (asClosed.refusal != Refusal::NoGestureShape) {
                return asClosed;
            }
            judgeShape(networks.open, j.analysis.open, registered, model, j);
            if (!foundGesture(j, model.minOpenOverClosedProbability)) {
                return asClosed;
            }
            break;
        }
        case StrokeKind::NearlyClosed: {
            StrokeJudgement asClosed = j;
            judgeShape(networks.closed, *j.analysis.judgedOutline(), registered, model, asClosed);
            if (foundGesture(asClosed, model.minNearlyClosedProbability)) {
                return asClosed;
            }
            judgeShape(networks.open, j.analysis.open, registered, model, j);
            break;
        }
        case StrokeKind::Open:
            judgeShape(networks.open, j.analysis.open, registered, model, j);
            break;
        case StrokeKind::Unusable:
            j.refusal = Refusal::Unusable;
            break;
    }
    return j;
}

}  // namespace gestures::detail

namespace gestures {

std::optional<GestureId> recogniseStroke(std::span<const StrokePoint> stroke,
                                         std::span<const GestureId> registered,
                                         const detail::RecogniserModel& model) {
    if (registered.empty()) {
        return std::nullopt;
    }
    return detail::judgeStroke(stroke, registered, model).answer;
}

}  // namespace gestures
