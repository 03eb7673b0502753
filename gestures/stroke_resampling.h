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

namespace gestures {

inline constexpr std::size_t kResampledPoints = 24;

struct ResampledStroke {
    // Relative to the stroke's first point, so that coordinates near the limits of int keep
    // their precision.
    std::array<Vec2, kResampledPoints> points{};
    // The length of the drawn path in pixels.
    double pathLength = 0;

    // The path length between neighbouring points.
    [[nodiscard]] double spacing() const {
        return pathLength / static_cast<double>(kResampledPoints - 1);
    }
};

// Nothing when the stroke has fewer than two points, a non-finite coordinate, or no length.
// One pass over the input, whatever its length.
[[nodiscard]] std::optional<ResampledStroke> resampleStroke(std::span<const StrokePoint> stroke);

// Evenly spaced points along the polyline `path`, closed back to its first point when `closed`.
// `out` must hold at least two points; `path` must have a positive length.
void resamplePolyline(std::span<const Vec2> path, bool closed, std::span<Vec2> out);

// The same for a closed loop whose segment lengths are known: `segments[i]` runs from point i
// to point i + 1, the last one back to the first; `total` is their sum.
void resampleLoop(std::span<const Vec2> path, std::span<const double> segments, double total,
                  std::span<Vec2> out);

[[nodiscard]] double polylineLength(std::span<const Vec2> path);

}  // namespace gestures
