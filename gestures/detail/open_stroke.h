// SPDX-License-Identifier: MIT
// Features of an open stroke with one turn at its lowest point, such as a check mark: they keep
// the stroke's direction, so a check is told from a v, a caret or its own reverse.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "gestures/vec2.h"

namespace gestures::detail {

// The features of an open stroke, by name.
enum OpenFeature : std::size_t {
    kFirstLegX,  // unit direction of the leg from the start to the lowest point
    kFirstLegY,
    kSecondLegX,  // unit direction of the leg from the lowest point to the end
    kSecondLegY,
    kLegLengthRatio,        // log of the first leg's length over the second's
    kFirstLegStraightness,  // chord over path of each leg
    kSecondLegStraightness,
    kTurnPosition,  // where along the path the lowest point lies, 0 to 1
    kHalfTurns,     // total signed turning, in half turns
    kBackAndForth,  // how often the stroke turns back across its extent, along x or y
    kOpenFeatureCount
};
using OpenFeatures = std::array<double, kOpenFeatureCount>;
// Their names, for people reading an explanation.
inline constexpr std::array<std::string_view, kOpenFeatureCount> kOpenFeatureNames = {
    "first leg x",
    "first leg y",
    "second leg x",
    "second leg y",
    "leg length ratio",
    "first leg straightness",
    "second leg straightness",
    "turn position",
    "half turns",
    "back and forth",
};

// `points` are evenly spaced along the stroke, y downwards. The stroke is split at its lowest
// point into two legs; the features are both legs' directions, the log of their length ratio,
// how straight each leg is, where along the path the split lies, the total signed turning in
// half turns (a check turns once, a pigtail loops round), and how often it goes back the way it
// came across its extent (a scratch-out's turns cancel out in the signed total, and its passes
// are too many for the resampled points to show as a path). A leg's straightness is its chord over
// the path along the points, not along the stroke as drawn: a pen sampled finely or a finger
// drawn slowly reports points a pixel apart that jitter by two or three, which doubles or
// triples the drawn path, and a check measured by it looked crooked and was turned away.
[[nodiscard]] OpenFeatures openStrokeFeatures(std::span<const Vec2> points);

}  // namespace gestures::detail
