// SPDX-License-Identifier: MIT
// Strokes made in code for the recogniser's tests: shapes with a little hand wobble, straight
// strokes with drift, bow and hook, and scribbles.
#pragma once

#include <cstdint>
#include <vector>

#include "gestures/stroke.h"

namespace testing_strokes {

// A closed polygon through `corners` (x, y pairs), drawn from the first corner round and back
// to it, `perSide` points a side, with a small wobble as a hand would leave.
[[nodiscard]] gestures::Stroke polygonStroke(const std::vector<double>& corners, int perSide);

// An ellipse about (cx, cy) with radii rx, ry, starting at the top, counter-clockwise on screen.
[[nodiscard]] gestures::Stroke ellipseStroke(double cx, double cy, double rx, double ry,
                                             int points);

// A straight stroke of `length` pixels from (200, 200) in direction `degrees` (0 right, 90
// down), bowed sideways by `bow` of its length, ending in a hook of `hook` of its length.
[[nodiscard]] gestures::Stroke lineStroke(double degrees, double length, double bow, double hook);

// `points` points thrown about a 200-pixel box by a fixed pseudo-random sequence.
[[nodiscard]] gestures::Stroke scribbleStroke(std::uint32_t seed, int points);

}  // namespace testing_strokes
