// SPDX-License-Identifier: MIT
#include "tools/judgement_text.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gestures/catalogue.h"
#include "tools/stroke_file.h"

namespace tools {
namespace {

using gestures::detail::Refusal;
using gestures::detail::StrokeKind;

// Formats with a fixed number of decimals, two unless told otherwise: 0.912 gives "0.91", and
// 0.0437 with three decimals gives "0.044". snprintf cuts off what does not fit in the buffer, so
// a huge value loses its tail instead of running past the end.
std::string fixed(double v, int decimals = 2) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// Takes an int because the networks hold their output labels as ints. The cast checks nothing, so
// a caller has to sort out the reject label first, as `classes` does.
std::string gestureName(int id) {
    return std::string(labelOf(static_cast<gestures::GestureId>(id)));
}

// Lists a network's outputs for the inputs it judged. `net.labels` must run parallel to the
// probabilities. Several outputs may carry the reject label; their sum goes last. Outputs A 0.70,
// reject 0.20, B 0.05, reject 0.05 give " A 0.70 B 0.05 none 0.25;". The leading space and closing
// semicolon are part of the result, so callers append it straight after a colon.
template <typename Network, typename Inputs>
std::string classes(const Network& net, const Inputs& inputs) {
    const std::vector<double> p = net.probabilities(inputs);
    std::string text;
    double rejected = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (net.labels[k] == gestures::detail::kRejectLabel) {
            rejected += p[k];
        } else {
            // Appended piece by piece: GCC 12 wrongly warns of overlapping copies in
            // " " + std::string (its bug 105329) when building for Windows.
            text += ' ';
            text += gestureName(net.labels[k]);
            text += ' ';
            text += fixed(p[k]);
        }
    }
    // The shapes that are no gesture together; the refusal names the likeliest of them.
    return text + " none " + fixed(rejected) + ";";
}

std::string lineRefusal(const gestures::detail::LineFeatures& l,
                        const gestures::detail::LineLimits& limits) {
    using gestures::detail::LineMiss;
    switch (gestures::detail::lineMiss(l, limits)) {
        case LineMiss::TooShort:
            return "chord " + fixed(l.chord, 0) + " px, under " + fixed(limits.minChordPixels, 0);
        case LineMiss::NotStraight:
            return "straightness " + fixed(l.straightness) + ", under " +
                   fixed(limits.minStraightness);
        case LineMiss::TooWide:
            return "spread " + fixed(l.spread) + ", over " + fixed(limits.maxSpread);
        case LineMiss::Bent:
            return "bend " + fixed(l.bend, 3) + ", over " + fixed(limits.maxBend, 3);
        case LineMiss::BothEndsTurn:
            return "both ends turn " + fixed(l.endTurnDegrees, 0) + " degrees, over " +
                   fixed(limits.maxEndTurnDegrees, 0);
        // No limit was broken, so what kept the stroke from being a line is its direction, which
        // the return after the switch reports.
        case LineMiss::None:
            break;
    }
    return "diagonal at " + fixed(l.angleDegrees, 0) + " degrees";
}

// Words for how the stroke was read, chosen by its kind. Relies on the analysis having set what
// each kind needs: `line` for a straight stroke, the outline for a closed or nearly closed one,
// and `networks` for every kind but an unusable one. Those are dereferenced without a test.
std::string reading(const gestures::detail::StrokeJudgement& j,
                    const gestures::detail::RecogniserModel& model) {
    const gestures::detail::StrokeAnalysis& a = j.analysis;
    const gestures::detail::LineFeatures& l = a.lineFeatures;
    const std::optional<gestures::detail::ClosedInputs>& outline = a.judgedOutline();
    switch (a.kind) {
        // Leaves `networks` alone: there are no probabilities to show for such a stroke.
        case StrokeKind::Unusable:
            return "unusable (degenerate, non-finite, or shorter than " +
                   fixed(model.minPathPixels, 0) + " pixels of path)";
        case StrokeKind::Line:
            return "straight stroke (straightness " + fixed(l.straightness) + ", angle " +
                   fixed(l.angleDegrees, 0) + " degrees): " + gestureName(*a.line) +
                   "; as an open stroke:" + classes(j.networks->open, a.open);
        // Shows both networks' probabilities, since the open reading may still count where the
        // closed one finds no gesture; the p printed between them is the minimum for that.
        case StrokeKind::Closed:
            return std::string(a.readFromEnd ? "closed outline read from the end (gap "
                                             : "closed outline (gap ") +
                   fixed((*outline)[gestures::detail::kClosureGap]) + ", turns " +
                   fixed((*outline)[gestures::detail::kTurns]) + ", left out " +
                   fixed((*outline)[gestures::detail::kLeftOut]) +
                   "):" + classes(j.networks->closed, *outline) +
                   " where that is no gesture, an open one at p " +
                   fixed(model.minOpenOverClosedProbability) +
                   "; as an open stroke:" + classes(j.networks->open, a.open);
        // The gap lies between two limits: with limits of 0.20 and 0.30, a gap of 0.25 reads "over
        // the limit 0.20 but not 0.30". The closed reading then has a minimum probability of its
        // own, printed after its classes.
        case StrokeKind::NearlyClosed:
            return "nearly closed outline (gap " +
                   fixed((*outline)[gestures::detail::kClosureGap]) + ", left out " +
                   fixed((*outline)[gestures::detail::kLeftOut]) + ", over the limit " +
                   fixed(model.maxClosedGap) + " but not " + fixed(model.maxNearlyClosedGap) +
                   "):" + classes(j.networks->closed, *outline) + " an answer needs p " +
                   fixed(model.minNearlyClosedProbability) +
                   "; as an open stroke:" + classes(j.networks->open, a.open);
        case StrokeKind::Open: {
            // Without an outline there is no closure gap to give, nor a bound on it: the ends
            // may stay too far apart for one, or come close round an outline that is degenerate
            // or too elongated to measure (a line drawn back on itself). The gap between the
            // stroke's own ends, an input of the open classifier, is shown instead.
            const std::string closure =
                outline ? "gap " + fixed((*outline)[gestures::detail::kClosureGap]) + ", limit " +
                              fixed(model.maxClosedGap)
                        : "no closed outline, " + openInputName(gestures::detail::kEndGap) + " " +
                              fixed(a.open[gestures::detail::kEndGap]);
            return "open stroke (no line: " + lineRefusal(l, model.line) +
                   "; not closed: " + closure + "):" + classes(j.networks->open, a.open);
        }
    }
    // Reached only by a kind that no case names.
    return "";
}

// The name of the shape the judging network found likeliest, as ", open v", where the network
// names its outputs.
std::string winningShape(const gestures::detail::StrokeJudgement& j) {
    // `verdictShapes` is null where the network does not name its outputs. The result is then
    // empty, as it is for an output past the end of the names, so the caller can append it
    // unconditionally.
    const std::vector<std::string>* shapes = j.verdictShapes;
    return shapes && j.verdict.output < shapes->size() ? ", " + (*shapes)[j.verdict.output] : "";
}

}  // namespace

// The named features take the first indices, so the table is tried before the single input named
// here. Any other index comes back as its number, such as "input 57", so an unknown input still
// gives readable text.
std::string closedInputName(std::size_t input) {
    if (input < gestures::detail::kClosedFeatureNames.size()) {
        return std::string(gestures::detail::kClosedFeatureNames[input]);
    }
    return input == gestures::detail::kLeftOut ? std::string("left out")
                                               : "input " + std::to_string(input);
}

// Tries the feature table, then the four single measures, then the stroke's points, and falls back
// on the bare number.
std::string openInputName(std::size_t input) {
    if (input < gestures::detail::kOpenFeatureNames.size()) {
        return std::string(gestures::detail::kOpenFeatureNames[input]);
    }
    switch (input) {
        case gestures::detail::kEndGap:
            return "end gap";
        case gestures::detail::kAspect:
            return "aspect";
        case gestures::detail::kEndX:
            return "end x";
        case gestures::detail::kEndY:
            return "end y";
        default:
            break;
    }
    // The points' coordinates lie interleaved, x before y, and points count from 0: offset 7 from
    // `kPointsBegin` is point 3 (7 / 2), y (7 % 2 is 1). The lower bound in this test also keeps
    // the unsigned subtraction from wrapping round.
    if (input >= gestures::detail::kPointsBegin && input < gestures::detail::kOpenInputCount) {
        const std::size_t point = (input - gestures::detail::kPointsBegin) / 2;
        return "point " + std::to_string(point) +
               ((input - gestures::detail::kPointsBegin) % 2 ? " y" : " x");
    }
    return "input " + std::to_string(input);
}

// Joins the reading and the outcome into one line. `answer` must be set when there is no refusal,
// and `candidate` for the refusals that name a gesture; both are dereferenced unchecked.
std::string describeJudgement(const gestures::detail::StrokeJudgement& j,
                              const gestures::detail::RecogniserModel& model) {
    std::string text = reading(j, model) + " ";
    const auto inputName = [&](std::size_t i) {
        return j.analysis.kind == StrokeKind::Closed ? closedInputName(i) : openInputName(i);
    };
    switch (j.refusal) {
        case Refusal::None:
            return text + "answer " + gestureName(*j.answer);
        case Refusal::Unusable:
            return text + "turned away: nothing to judge";
        // Names no candidate, as the likeliest output is not a gesture; the shape stands in its
        // place where it has a name, as in ", open v (p 0.83)".
        case Refusal::NoGestureShape:
            return text + "turned away: most like a shape that is no gesture" + winningShape(j) +
                   " (p " + fixed(j.verdict.probability) + ")";
        case Refusal::BelowMinProbability:
            return text + "turned away: " + gestureName(*j.candidate) + " at p " +
                   fixed(j.verdict.probability) + ", below the minimum " +
                   fixed(model.minProbability);
        // The class may be likely enough and still be refused, because one input lies outside the
        // range it was learnt from. The distance gets three decimals, since an overshoot of 0.004
        // would print as 0.00 with two.
        case Refusal::OutsideBox:
            return text + "turned away: " + gestureName(*j.candidate) + " at p " +
                   fixed(j.verdict.probability) + ", but " + inputName(j.verdict.outsideInput) +
                   " lies " + fixed(j.verdict.outside, 3) +
                   " box widths outside what that class was learnt from";
        case Refusal::NotRegistered:
            return text + "turned away: " + gestureName(*j.candidate) + " is not registered";
    }
    // Only for a refusal no case names: the reading alone, with its trailing space.
    return text;
}

}  // namespace tools
