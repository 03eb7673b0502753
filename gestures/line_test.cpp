// SPDX-License-Identifier: MIT
#include "gestures/line_test.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gestures {
namespace {

// The last part of the path is left out of the measure: a pen lifting often leaves a small
// hook there that says nothing about the line the person meant.
constexpr double kTailShare = 0.12;
// Likewise a little of the start, where a pen may skid as it lands.
constexpr double kLeadShare = 0.05;

// The part of the stroke that is measured: from point `first` to point `last`.
struct MeasuredPart {
    std::size_t first;
    std::size_t last;
};

MeasuredPart measuredPart(std::size_t pointCount) {
    const double span = static_cast<double>(pointCount - 1);
    // Rounded to the nearest point; adding a half before truncating spares a library call.
    return {static_cast<std::size_t>(kLeadShare * span + 0.5),
            static_cast<std::size_t>((1 - kTailShare) * span + 0.5)};
}

}  // namespace

double lineStraightness(std::span<const Vec2> points, double spacing) {
    if (points.size() < 3) {
        return 0;
    }
    const auto [first, last] = measuredPart(points.size());
    const double path = static_cast<double>(last - first) * spacing;
    const double chordLength = distance(points[last], points[first]);
    return path > 0 && chordLength > 0 ? chordLength / path : 0;
}

LineFeatures measureLine(std::span<const Vec2> points, double spacing) {
    LineFeatures f;
    if (points.size() < 3) {
        return f;
    }
    const auto [first, last] = measuredPart(points.size());
    const Vec2 start = points[first];
    const Vec2 chord = points[last] - start;
    const double chordLength = length(chord);
    const double path = static_cast<double>(last - first) * spacing;
    double leftMost = 0;
    double rightMost = 0;
    for (std::size_t i = first + 1; i <= last; ++i) {
        if (chordLength > 0) {
            const double side = cross(points[i] - start, chord) / chordLength;
            leftMost = std::min(leftMost, side);
            rightMost = std::max(rightMost, side);
        }
    }
    if (path <= 0 || chordLength <= 0) {
        return f;
    }
    f.straightness = chordLength / path;
    f.spread = (rightMost - leftMost) / chordLength;
    f.angleDegrees = std::atan2(chord.y, chord.x) * 180.0 / std::numbers::pi;
    f.chord = chordLength;
    return f;
}

std::optional<GestureId> classifyLine(const LineFeatures& line, const LineLimits& limits) {
    if (line.chord < limits.minChordPixels || line.straightness < limits.minStraightness ||
        line.spread > limits.maxSpread) {
        return std::nullopt;
    }
    const double a = line.angleDegrees;
    const double tolerance = limits.maxAxisAngleDegrees;
    if (std::abs(a) <= tolerance) {
        return sgiRight;
    }
    if (std::abs(a) >= 180.0 - tolerance) {
        return sgiLeft;
    }
    if (std::abs(a - 90.0) <= tolerance) {
        return sgiDown;
    }
    if (std::abs(a + 90.0) <= tolerance) {
        return sgiUp;
    }
    return std::nullopt;
}

}  // namespace gestures
