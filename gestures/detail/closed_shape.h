// SPDX-License-Identifier: MIT
// Closed shapes: whether a stroke comes back to where it started, and features of its outline
// that depend neither on where it started, nor which way round, nor on its size or rotation
// (its aspect ratio is one of them: a squeezed circle is still a circle to the other features,
// and the elongation says how squeezed).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "gestures/vec2.h"

namespace gestures::detail {

struct Closure {
    // How far apart the outline's ends are, over the outline's length.
    double gap = 1;
    // The outline runs from point `start` to point `end`; a lead-in before it or an overshoot
    // after it is left out.
    std::size_t start = 0;
    std::size_t end = 0;
};

// `points` are evenly spaced along the stroke, `spacing` apart along its path. The outline from
// the stroke's start to where it comes closest back to it, an overshoot left out.
[[nodiscard]] Closure findClosure(std::span<const Vec2> points, double spacing);
// The same read from the other end: the outline from where the stroke passes closest to its
// end, a lead-in left out. A stroke that runs on across its first leg gives, drawn the other way
// round, a lead-in that the first reading keeps.
[[nodiscard]] Closure findClosureBeforeEnd(std::span<const Vec2> points, double spacing);

// The features of a closed outline, by name.
enum ClosedFeature : std::size_t {
    kRadiusSpread,  // spread of the distance from the centre, over its mean
    kHarmonic3,     // 3rd to 5th harmonics of that distance along the outline
    kHarmonic4,
    kHarmonic5,
    kRoundness,   // isoperimetric ratio: 1 for a circle
    kClosureGap,  // gap between the outline's ends, over its length
    kTurns,       // size of the turning once round the outline, its ends joined, in turns
    kCorner1,     // the outline's sharpest corners, strongest first, in turns
    kCorner2,
    kCorner3,
    kCorner4,
    kCorner5,
    kElongation,  // log of the ratio of the outline's principal spreads
    kClosedFeatureCount
};
using ClosedFeatures = std::array<double, kClosedFeatureCount>;
// Their names, for people reading an explanation.
inline constexpr std::array<std::string_view, kClosedFeatureCount> kClosedFeatureNames = {
    "radius spread", "harmonic 3", "harmonic 4", "harmonic 5", "roundness", "closure gap", "turns",
    "corner 1",      "corner 2",   "corner 3",   "corner 4",   "corner 5",  "elongation",
};

// Strokes whose ends stay further apart than this share of their length are never closed,
// whatever their shape; below it the gap is judged after the outline's spread is equalised,
// so that squeezing a shape does not change whether it counts as closed.
inline constexpr double kClosedCandidateGap = 0.5;

// Features of the outline `loop` (implicitly closed from its last point to its first): the
// spread of the distance from the centre, its 3rd to 5th harmonics along the outline and the
// isoperimetric ratio, all measured after the outline's spread has been made equal in every
// direction; then the gap between the outline's ends over its length, measured likewise, since
// shapes that only nearly close (a question mark) tend to leave a wider one; how far it turns
// once round, from its first point through the join of its last point back to the first, in
// turns whichever way round, taken before the spread is equalised; and how sharp its five
// sharpest corners are (a triangle has three, a square four, a circle none), none of which
// depends on where the outline starts or which way round it goes. Nothing when the outline is
// degenerate or too elongated.
[[nodiscard]] std::optional<ClosedFeatures> closedShapeFeatures(std::span<const Vec2> loop);

// Only the closure gap feature of the outline `loop`, for choosing between outlines before
// measuring one of them whole; nothing where closedShapeFeatures gives nothing.
[[nodiscard]] std::optional<double> closedOutlineGap(std::span<const Vec2> loop);

}  // namespace gestures::detail
