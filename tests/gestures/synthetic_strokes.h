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

// An open path through `vertices` (x, y pairs), `perSegment` points a segment.
[[nodiscard]] gestures::Stroke polylineStroke(const std::vector<double>& vertices, int perSegment);

// A curly brace `height` pixels tall from (x, y) downwards, its tips curling to the right and
// its bump to the left, `width` pixels from tip to bump; mirrored when `width` is negative.
[[nodiscard]] gestures::Stroke braceStroke(double x, double y, double width, double height);

// A rectangle with corners rounded to `radius`, drawn counter-clockwise on screen from its
// top-left corner (left side first), `points` points in all, ending `overshoot` pixels past its
// start along the left side.
[[nodiscard]] gestures::Stroke roundedRectangleStroke(double x, double y, double width,
                                                      double height, double radius,
                                                      double overshoot, int points);

// A circle about (cx, cy) starting at `startDegrees` (0 right, 90 down) and going `sweepDegrees`
// round (negative: the other way).
[[nodiscard]] gestures::Stroke arcStroke(double cx, double cy, double radius, double startDegrees,
                                         double sweepDegrees, int points);

}  // namespace testing_strokes
