// SPDX-License-Identifier: MIT
// A plain 2-D vector in pixels, y growing downwards: the stroke and touch recognisers' geometry.
#pragma once

#include <cmath>
#include <cstddef>
#include <span>

namespace gestures {

struct Vec2 {
    double x;
    double y;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// A plain square root rather than std::hypot, which is many times slower; the squares overflow
// only for coordinates beyond 1e150, and such strokes are rejected as non-finite.
inline double length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline double distance(Vec2 a, Vec2 b) {
    return length(a - b);
}
// For comparing distances without a root each.
inline double squaredDistance(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
inline double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline Vec2 lerp(Vec2 a, Vec2 b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The signed angle from direction `u` to direction `v`, within 0.005 radians of atan2 at a
// fraction of its cost (it runs for every point of a stroke). Zero for a zero vector.
inline double turnAngle(Vec2 u, Vec2 v) {
    const double y = cross(u, v);
    const double x = u.x * v.x + u.y * v.y;
    const double ax = std::abs(x);
    const double ay = std::abs(y);
    if (ax == 0 && ay == 0) {
        return 0;
    }
    constexpr double kQuarter = 0.78539816339744831;
    constexpr double kHalfPi = 1.5707963267948966;
    constexpr double kPi = 3.1415926535897931;
    // Selects rather than branches: the signs of a person's jittery turns follow no pattern a
    // branch predictor can learn.
    const bool steep = ay > ax;
    const double z = (steep ? ax : ay) / (steep ? ay : ax);
    double angle = z * (kQuarter + 0.273 * (1 - z));
    angle = steep ? kHalfPi - angle : angle;
    angle = x < 0 ? kPi - angle : angle;
    // Adding zero turns -0 into +0, so that only a turn with y < 0 counts as clockwise.
    return std::copysign(angle, y + 0.0);
}

// The signed turning along a path, in radians: the sum of the turns at its inner points, in
// order. `running`, when given, must hold as many values as `points`: each gets the turning up
// to and including the turn at its point (zero at the ends' own points, which do not turn).
inline double pathTurning(std::span<const Vec2> points, std::span<double> running = {}) {
    double turning = 0;
    for (std::size_t i = 2; i < points.size(); ++i) {
        turning += turnAngle(points[i - 1] - points[i - 2], points[i] - points[i - 1]);
        if (!running.empty()) {
            running[i - 1] = turning;
        }
    }
    return turning;
}

}  // namespace gestures
