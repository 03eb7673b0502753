// SPDX-License-Identifier: MIT
// What the shape classifiers are shown of a stroke that is no line. A stroke that comes back to
// its start is judged by its closed outline alone, whose features depend neither on where it
// starts nor which way round it goes; any other stroke by the features of its two legs, its
// extent and its path itself as evenly spaced points, all of which keep its direction.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "gestures/detail/closed_shape.h"
#include "gestures/detail/open_stroke.h"
#include "gestures/detail/stroke_resampling.h"

namespace gestures::detail {

// The closed classifier's inputs: the outline's features, then the share of the drawn path the
// outline leaves out (a lead-in or an overshoot). The loop where an x's or a pigtail's legs
// cross may be a fine triangle or circle, but it leaves much of the path out: on the
// development data a sixth (the median of the x's and the pigtails that close), where nineteen
// in twenty circles, squares and triangles leave out a twentieth or less.
enum ClosedInput : std::size_t { kLeftOut = kClosedFeatureCount, kClosedInputCount };
using ClosedInputs = std::array<double, kClosedInputCount>;

// The open classifier's inputs, by name.
enum OpenInput : std::size_t {
    kOpenFeaturesBegin,
    // How far apart the stroke's ends are, over its length along the points.
    kEndGap = kOpenFeaturesBegin + kOpenFeatureCount,
    // Log of the bounding box's height over its width.
    kAspect,
    // Where the stroke ends relative to where it starts, over the bounding box's larger side.
    kEndX,
    kEndY,
    // The resampled points, x and y in turn, about their centroid, over the bounding box's
    // larger side: the path as drawn, direction and start included.
    kPointsBegin,
    kOpenInputCount = kPointsBegin + 2 * kResampledPoints
};
using OpenInputs = std::array<double, kOpenInputCount>;

// Where an open feature sits among the open inputs.
[[nodiscard]] constexpr std::size_t inputOf(OpenFeature f) {
    return std::size_t{kOpenFeaturesBegin} + std::size_t{f};
}

// `points` are evenly spaced along the stroke; lengths are measured along them, as the open
// features measure them.
[[nodiscard]] OpenInputs openInputs(std::span<const Vec2> points);

}  // namespace gestures::detail
