// SPDX-License-Identifier: MIT
#include "tools/scoring_variants.h"

#include "gestures/standard_gestures.h"
#include "tools/stroke_transforms.h"

namespace tools {
namespace {

bool isClosed(std::optional<gestures::GestureId> id) {
    const gestures::StandardGesture* g = id ? gestures::standardGesture(*id) : nullptr;
    return g && g->form == gestures::StrokeForm::Closed;
}

}  // namespace

std::optional<gestures::GestureId> backwardsOf(std::optional<gestures::GestureId> id) {
    return id ? std::optional(gestures::standardGesture(*id)->backwards) : std::nullopt;
}

std::vector<Variant> scoringVariants(std::span<const gestures::GestureId> registered) {
    // As drawn first: a nearest-template run scores it alone.
    return {
        {"as drawn",
         [](const LabelledStroke& s) {
             return std::vector<Copy>{{s.points, s.expected}};
         }},
        // Drawn backwards, what the gesture's table entry says; a gesture that is none
        // backwards (a check) is not scored, as nobody draws it so to be turned away.
        {"reversed",
         [](const LabelledStroke& s) {
             const std::optional<gestures::GestureId> backwards = backwardsOf(s.expected);
             if (backwards == gestures::sgiNoGesture) {
                 return std::vector<Copy>{};
             }
             return std::vector<Copy>{{reversedStroke(s.points), backwards}};
         }},
        {"start-shifted",
         [](const LabelledStroke& s) {
             std::vector<Copy> out;
             if (isClosed(s.expected)) {
                 for (const double f : kStartShares) {
                     const gestures::Stroke shifted = startShiftedStroke(s.points, f);
                     out.push_back({shifted, s.expected});
                     out.push_back({reversedStroke(shifted), s.expected});
                 }
             }
             return out;
         }},
        {"rotated",
         [](const LabelledStroke& s) {
             std::vector<Copy> out;
             for (const double degrees : kTiltDegrees) {
                 out.push_back({rotatedStroke(s.points, degrees), s.expected});
             }
             return out;
         }},
        // Squeezed, an open gesture may become another (an L its long form), so one that the
        // registered gestures answer is not scored so; a stroke of one they do not answer (a v,
        // with the window's eight) is a shape to turn away squeezed as well as any other.
        {"squeezed",
         [registered](const LabelledStroke& s) {
             const std::optional<gestures::GestureId> answered =
                 s.expected ? gestures::answerAmong(*s.expected, registered) : std::nullopt;
             if (answered && !isClosed(answered)) {
                 return std::vector<Copy>{};
             }
             return std::vector<Copy>{{scaledStroke(s.points, kSqueezes[0], 1), s.expected},
                                      {scaledStroke(s.points, 1, kSqueezes[0]), s.expected}};
         }},
        // Some devices record a closed shape drawn two or three times round, and some people
        // draw it so: a circle drawn more than once round is a double circle, answered as a
        // circle where that is not registered.
        {"laps",
         [](const LabelledStroke& s) {
             if (!isClosed(s.expected)) {
                 return std::vector<Copy>{};
             }
             const gestures::GestureId lapped = gestures::lappedGesture(*s.expected);
             return std::vector<Copy>{{lappedStroke(s.points, 2), lapped},
                                      {lappedStroke(s.points, 3), lapped}};
         }},
        // Others drop samples, leaving a straight jump inside the stroke.
        {"jumps",
         [](const LabelledStroke& s) {
             return std::vector<Copy>{{jumpedStroke(s.points, 0.3, 0.4), s.expected},
                                      {jumpedStroke(s.points, 0.6, 0.7), s.expected}};
         }},
    };
}

}  // namespace tools
