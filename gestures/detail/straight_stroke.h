// SPDX-License-Identifier: MIT
// The straight-stroke test: is the stroke a line, and which way does it go.
#pragma once

#include <optional>
#include <span>

#include "gestures/catalogue.h"
#include "gestures/vec2.h"

namespace gestures::detail {

struct LineFeatures {
    // Chord over path length of the stroke's body: the whole stroke but a hook at one of its
    // ends (1 for a perfect line).
    double straightness = 0;
    // Width of the band about the body's chord that holds the body, over the chord's length.
    double spread = 0;
    // How far the body strays from the smooth bow that fits it best, over the chord's length: a
    // line bows evenly, where a brace's bump and a bracket's serifs bend it in places.
    double bend = 0;
    // How far the stroke's two ends turn away from its chord, the lesser of the two, in
    // degrees: a line may end in a hook, but only at one end, where a brace or a bracket curls
    // at both.
    double endTurnDegrees = 0;
    // Direction of the chord in degrees, y downwards: 0 right, 90 down, +-180 left, -90 up.
    double angleDegrees = 0;
    // Chord length in pixels.
    double chord = 0;
};

// The defaults stand until training sets the learnt ones.
struct LineLimits {
    // Learnt from straight strokes (and capped short of the rejected shapes most like them).
    double minStraightness = 0.9;
    double maxSpread = 0.12;
    double maxBend = 0.04;
    double maxEndTurnDegrees = 45;
    // Set by hand: the largest angle from the nearest axis; beyond it the stroke is a diagonal
    // and no line. Straight strokes drift up to 14 degrees; a check's long leg, whose first leg
    // is too short to tell, rises at 25 degrees and more.
    double maxAxisAngleDegrees = 20;
    // Set by hand: a shorter chord is a tap or a tremor, not a swipe.
    double minChordPixels = 20;
};

// `points` are evenly spaced along the stroke. With `limits`,
// the bend, the costliest feature, is measured only when the others pass them (it is then
// infinite otherwise); without, everything is measured.
[[nodiscard]] LineFeatures measureLine(std::span<const Vec2> points,
                                       const LineLimits* limits = nullptr);

// Which limit a stroke fails as a line, the first in this order; None when it passes them all
// (it may still be a diagonal, which no line gesture takes).
enum class LineMiss {
    None,
    TooShort,      // chord under minChordPixels
    NotStraight,   // straightness under minStraightness
    TooWide,       // spread over maxSpread
    Bent,          // bend over maxBend
    BothEndsTurn,  // end turn over maxEndTurnDegrees
};
[[nodiscard]] LineMiss lineMiss(const LineFeatures& line, const LineLimits& limits);

// The gesture the line goes to (sgiLeft, sgiRight, sgiUp or sgiDown), or nothing when the
// stroke is not straight enough, too short, or diagonal.
[[nodiscard]] std::optional<GestureId> classifyLine(const LineFeatures& line,
                                                    const LineLimits& limits);

}  // namespace gestures::detail
