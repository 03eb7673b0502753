// SPDX-License-Identifier: MIT
// Closed shapes: whether a stroke comes back to where it started, and features of its outline
// that depend neither on where it started, nor which way round, nor on its size, aspect ratio
// or rotation.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "gestures/vec2.h"

namespace gestures {

struct Closure {
    // Closest return to the start over the last part of the path, over the path up to there.
    double gap = 1;
    // The outline ends at this point; any overshoot past the start lies beyond it.
    std::size_t end = 0;
};

// `points` are evenly spaced along the stroke.
[[nodiscard]] Closure findClosure(std::span<const Vec2> points);

inline constexpr std::size_t kClosedFeatureCount = 7;
using ClosedFeatures = std::array<double, kClosedFeatureCount>;

// Features of the outline `loop` (implicitly closed from its last point to its first): the
// spread of the distance from the centre, its 3rd to 6th harmonics, the isoperimetric ratio
// and the total turning, all measured after the outline's spread has been made equal in every
// direction. Nothing when the outline is degenerate or too elongated to be a shape.
[[nodiscard]] std::optional<ClosedFeatures> closedShapeFeatures(std::span<const Vec2> loop);

}  // namespace gestures
