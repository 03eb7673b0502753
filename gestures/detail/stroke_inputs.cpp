// SPDX-License-Identifier: MIT
#include "gestures/detail/stroke_inputs.h"

#include <algorithm>
#include <cmath>

namespace gestures::detail {
namespace {

// Keeps a stroke of almost no width or height from an aspect that swamps the other inputs.
constexpr double kMaxLogAspect = 4.0;

}  // namespace

// Needs at least one point, since points[0] is read before any size check.
OpenInputs openInputs(std::span<const Vec2> points) {
    OpenInputs in{};
    const OpenFeatures open = openStrokeFeatures(points);
    std::copy(open.begin(), open.end(), in.begin() + kOpenFeaturesBegin);

    Vec2 low = points[0];
    Vec2 high = points[0];
    Vec2 centroid{0, 0};
    double path = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = points[i];
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        centroid = centroid + p;
        if (i > 0) {
            path += distance(points[i - 1], p);
        }
    }
    centroid = centroid * (1.0 / static_cast<double>(points.size()));
    const double width = high.x - low.x;
    const double height = high.y - low.y;
    const double size = std::max(width, height);
    // The ratios below would divide by zero, so only the open features are filled and the other
    // inputs stay zero. The negated tests also stop a NaN path length.
    if (!(size > 0) || !(path > 0)) {
        return in;
    }
    in[kEndGap] = distance(points.front(), points.back()) / path;
    // Keeps the logarithm finite when one side is zero: 100 wide and 0 high gives log(0.1 /
    // 100.1), about -6.9, which the clamp raises to -4.
    const double tiny = size * 1e-3;
    in[kAspect] =
        std::clamp(std::log((height + tiny) / (width + tiny)), -kMaxLogAspect, kMaxLogAspect);
    in[kEndX] = (points.back().x - points.front().x) / size;
    in[kEndY] = (points.back().y - points.front().y) / size;
    // One divisor for both axes preserves the stroke's proportions. The second bound keeps writes
    // inside the array; with fewer points the remaining slots stay zero.
    for (std::size_t i = 0; i < points.size() && i < kResampledPoints; ++i) {
        in[kPointsBegin + 2 * i] = (points[i].x - centroid.x) / size;
        in[kPointsBegin + 2 * i + 1] = (points[i].y - centroid.y) / size;
    }
    return in;
}

}  // namespace gestures::detail
