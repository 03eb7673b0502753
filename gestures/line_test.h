// SPDX-License-Identifier: MIT
// The straight-stroke test: is the stroke a line, and which way does it go.
#pragma once

#include <optional>
#include <span>

#include "gestures/catalogue.h"
#include "gestures/vec2.h"

namespace gestures {

struct LineFeatures {
    // Chord over path length of the stroke without its tail (1 for a perfect line).
    double straightness = 0;
    // Width of the band about the chord that holds the stroke, over the chord's length: a bowed
    // line lies on one side, a brace's tips on both.
    double spread = 0;
    // Direction of the chord in degrees, y downwards: 0 right, 90 down, +-180 left, -90 up.
    double angleDegrees = 0;
    // Chord length in pixels.
    double chord = 0;
};

struct LineLimits {
    double minStraightness = 0.9;
    double maxSpread = 0.12;
    // Largest angle from the nearest axis; beyond it the stroke is a diagonal and no line.
    double maxAxisAngleDegrees = 25;
    double minChordPixels = 20;
};

// `points` are evenly spaced along the stroke, `spacing` apart along its path.
[[nodiscard]] LineFeatures measureLine(std::span<const Vec2> points, double spacing);

// The straightness of measureLine alone, for a quick no: the other features are only worth
// measuring for a stroke straight enough to be a line.
[[nodiscard]] double lineStraightness(std::span<const Vec2> points, double spacing);

// The gesture the line goes to (sgiLeft, sgiRight, sgiUp or sgiDown), or nothing when the
// stroke is not straight enough, too short, or diagonal.
[[nodiscard]] std::optional<GestureId> classifyLine(const LineFeatures& line,
                                                    const LineLimits& limits);

}  // namespace gestures
