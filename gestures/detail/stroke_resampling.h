// SPDX-License-Identifier: MIT
// Turns a raw stroke of any length into a fixed number of points evenly spaced along its path,
// the first step of every test the recogniser makes.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "gestures/stroke.h"
#include "gestures/vec2.h"

namespace gestures::detail {

inline constexpr std::size_t kResampledPoints = 24;

struct ResampledStroke {
    // Relative to the stroke's first point, so that coordinates near the limits of int keep
    // their precision.
    // Every point is written by resampleStroke.
    std::array<Vec2, kResampledPoints> points;
    // The length of the drawn path in pixels.
    double pathLength = 0;

    // The path length between neighbouring points.
    [[nodiscard]] double spacing() const {
        return pathLength / static_cast<double>(kResampledPoints - 1);
    }
};

// Nothing when the stroke has fewer than two points, a non-finite coordinate, or no length.
// Time linear in the stroke's length, and no allocation.
[[nodiscard]] std::optional<ResampledStroke> resampleStroke(std::span<const StrokePoint> stroke);

// The stroke's first `pathLength` pixels of path, measured as resampleStroke measures it, so that
// resampling the prefix gives the part of the resampled stroke up to that length. The whole
// stroke when it is no longer.
[[nodiscard]] Stroke strokePrefix(std::span<const StrokePoint> stroke, double pathLength);

// Evenly spaced points around a closed loop, from its first point back to it: `walked[i]` is the
// path length from point 0 to point i, and `walked[path.size()]` that of the whole loop, back to
// the first point, which must be positive. `out` must hold at least two points.
void resampleLoop(std::span<const Vec2> path, std::span<const double> walked, std::span<Vec2> out);

}  // namespace gestures::detail
