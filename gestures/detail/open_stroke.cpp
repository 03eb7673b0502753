// SPDX-License-Identifier: MIT
#include "gestures/detail/open_stroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gestures/detail/stroke_resampling.h"

namespace gestures::detail {
namespace {

// The turn is looked for away from the very ends so that each leg has some length.
constexpr std::size_t kEndMargin = 3;
// Stands in for a leg of no length in the ratio and the straightness.
constexpr double kTiny = 1e-9;
// Keeps a leg of almost no length from giving a ratio that swamps the other features.
constexpr double kMaxLogRatio = 5.0;

// Chord over path length of the points from `from` to `to`, the path walked along the points
// themselves.
double straightness(std::span<const Vec2> points, std::size_t from, std::size_t to) {
    double path = 0;
    for (std::size_t i = from + 1; i <= to; ++i) {
        path += distance(points[i - 1], points[i]);
    }
    return path > kTiny ? distance(points[from], points[to]) / path : 1.0;
}

// A turn back counts once the stroke has come back this share of its extent along the axis:
// a hand's jitter and a hook where the pen lands or lifts come back far less, the passes of a
// scratch-out most of the way.
constexpr double kReversalShare = 0.3;

// How often the stroke turns back along one axis.
double reversals(std::span<const Vec2> points, double Vec2::*axis) {
    double low = points[0].*axis;
    double high = low;
    for (const Vec2 p : points) {
        low = std::min(low, p.*axis);
        high = std::max(high, p.*axis);
    }
    const double back = kReversalShare * (high - low);
    if (!(back > 0)) {
        return 0;
    }
    int count = 0;
    int direction = 0;
    double extreme = points[0].*axis;  // the farthest reached in the current direction
    for (const Vec2 p : points) {
        const double v = p.*axis;
        if (direction >= 0 && v < extreme - back) {
            count += direction > 0 ? 1 : 0;
            direction = -1;
            extreme = v;
        } else if (direction <= 0 && v > extreme + back) {
            count += direction < 0 ? 1 : 0;
            direction = 1;
            extreme = v;
        } else if ((direction > 0 && v > extreme) || (direction < 0 && v < extreme)) {
            extreme = v;
        }
    }
    return count;
}

}  // namespace

OpenFeatures openStrokeFeatures(std::span<const Vec2> points) {
    OpenFeatures f{};
    const std::size_t n = points.size();
    if (n < 2 * kEndMargin + 1) {
        return f;
    }
    std::size_t turn = kEndMargin;
    for (std::size_t i = kEndMargin; i + kEndMargin < n; ++i) {
        if (points[i].y > points[turn].y) {
            turn = i;
        }
    }
    const Vec2 first = points[turn] - points.front();
    const Vec2 second = points.back() - points[turn];
    const double firstLength = length(first);
    const double secondLength = length(second);
    if (firstLength > kTiny) {
        f[kFirstLegX] = first.x / firstLength;
        f[kFirstLegY] = first.y / firstLength;
    }
    if (secondLength > kTiny) {
        f[kSecondLegX] = second.x / secondLength;
        f[kSecondLegY] = second.y / secondLength;
    }
    f[kLegLengthRatio] =
        std::clamp(std::log(std::max(firstLength, kTiny) / std::max(secondLength, kTiny)),
                   -kMaxLogRatio, kMaxLogRatio);
    f[kFirstLegStraightness] = straightness(points, 0, turn);
    f[kSecondLegStraightness] = straightness(points, turn, n - 1);
    f[kTurnPosition] = static_cast<double>(turn) / static_cast<double>(n - 1);
    f[kHalfTurns] = pathTurning(points) / std::numbers::pi;
    f[kBackAndForth] = std::max(reversals(points, &Vec2::x), reversals(points, &Vec2::y));
    return f;
}

}  // namespace gestures::detail
