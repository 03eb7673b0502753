// SPDX-License-Identifier: MIT
// Copies of a stroke drawn differently: the other way round, from another start point,
// rotated, squeezed, with a side bowed out, or with a hook before it. Used to train on and to
// test against.
#pragma once

#include <array>

#include "gestures/stroke.h"

namespace tools {

// The other ways of drawing a stroke that training learns from and loo-eval scores: tilted
// either way by these degrees, started these shares of the way round (closed shapes), and
// squeezed to these shares of its width or height (loo-eval scores the strongest squeeze).
inline constexpr std::array<double, 2> kTiltDegrees = {-15.0, 15.0};
inline constexpr std::array<double, 3> kStartShares = {0.25, 0.5, 0.75};
inline constexpr std::array<double, 2> kSqueezes = {0.5, 0.75};

// The same path drawn from its end to its start (times keep increasing).
[[nodiscard]] gestures::Stroke reversedStroke(const gestures::Stroke& stroke);

// A closed stroke drawn from the point `fraction` (0 to 1) of the way along its outline. The
// outline ends where the stroke comes closest back to its start; any overshoot is dropped.
[[nodiscard]] gestures::Stroke startShiftedStroke(const gestures::Stroke& stroke, double fraction);

// Rotated by `degrees` about the centre of its bounding box.
[[nodiscard]] gestures::Stroke rotatedStroke(const gestures::Stroke& stroke, double degrees);

// Scaled by `sx` and `sy` about the centre of its bounding box.
[[nodiscard]] gestures::Stroke scaledStroke(const gestures::Stroke& stroke, double sx, double sy);

// A closed stroke drawn `laps` times round: its outline (up to where it comes closest back to
// its start) repeated.
[[nodiscard]] gestures::Stroke lappedStroke(const gestures::Stroke& stroke, int laps);

// A closed stroke that runs on past its start: its outline (up to where it comes closest back to
// its start) and then the outline's first `share` of its length drawn again, turned by `degrees`
// about the start (positive clockwise on the screen) so that it crosses the first side there
// rather than retracing it.
[[nodiscard]] gestures::Stroke overshotStroke(const gestures::Stroke& stroke, double share,
                                              double degrees);

// The stroke with the points strictly between the shares `from` and `to` of its points left
// out, as a device that drops samples records it: a straight jump across the gap.
[[nodiscard]] gestures::Stroke jumpedStroke(const gestures::Stroke& stroke, double from, double to);

// The stroke with a hook before its start, as a pen that lands already moving leaves: an arc
// `share` of the stroke's path long that turns through `degrees` (positive clockwise on the
// screen, y downwards) and runs into the stroke along the direction the stroke leaves its start
// in. The hook's points take the stroke's first time.
[[nodiscard]] gestures::Stroke hookedStroke(const gestures::Stroke& stroke, double share,
                                            double degrees);

// Which side of the bounding box `bowedStroke` pushes out.
enum class BoxSide { Left, Top, Right, Bottom };

// The stroke bent so that the named side of its bounding box bows out by `amount` of the box's
// width (or height) at its middle, while the opposite side stays where it was: a square drawn
// with one side one arc. Points in between move in proportion to their distance from the side
// that stays, and not at all at the two sides across.
[[nodiscard]] gestures::Stroke bowedStroke(const gestures::Stroke& stroke, BoxSide side,
                                           double amount);

// The index of the point farthest from the line through the stroke's ends: a check's corner.
[[nodiscard]] std::size_t farthestFromChord(const gestures::Stroke& stroke);

// The stroke with the part before its corner (farthest from the line through its ends) scaled
// by `factor` about that corner: a check drawn with a longer or shorter first leg.
[[nodiscard]] gestures::Stroke firstLegScaledStroke(const gestures::Stroke& stroke, double factor);

}  // namespace tools
