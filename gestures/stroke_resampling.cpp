// SPDX-License-Identifier: MIT
#include "gestures/stroke_resampling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gestures {
namespace {

// Strokes up to this many points keep their running path length for the second pass; longer
// ones are walked again rather than allocating.
constexpr std::size_t kKeptPoints = 512;

// Evenly spaced points from the running path length `walked[i]` from point 0 to point i of
// `count` points: for each output point, a scan forward to the first input point that reaches
// it. Each step of the scan is one comparison, where a walk that carries the length along does
// several.
template <typename PointAt>
void resampleByRunningLength(std::size_t count, PointAt pointAt, const double* walked,
                             std::span<Vec2> out) {
    const std::size_t n = out.size();
    const double step = walked[count - 1] / static_cast<double>(n - 1);
    out[0] = pointAt(0);
    std::size_t i = 1;
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double target = static_cast<double>(k) * step;
        // No bound check: every target lies below the total length, walked[count - 1], by at
        // least a step.
        while (walked[i] < target) {
            ++i;
        }
        const double segment = walked[i] - walked[i - 1];
        // Rounding can put a target a hair outside its segment; it then lands on an end.
        const double t =
            segment > 0 ? std::clamp((target - walked[i - 1]) / segment, 0.0, 1.0) : 1.0;
        out[k] = lerp(pointAt(i - 1), pointAt(i), t);
    }
    out[n - 1] = pointAt(count - 1);
}

// The same in one streaming pass, for strokes too long to keep their running length: O(input
// + output), no insertion into the input. `segmentLength(i)` is the length from point i - 1 to
// point i.
template <typename PointAt, typename SegmentLength>
void resampleWalk(std::size_t count, PointAt pointAt, SegmentLength segmentLength, double total,
                  std::span<Vec2> out) {
    const std::size_t n = out.size();
    const double step = total / static_cast<double>(n - 1);
    out[0] = pointAt(0);
    std::size_t k = 1;
    double walked = 0;
    double target = step;
    for (std::size_t i = 1; i < count && k < n - 1; ++i) {
        const double segment = segmentLength(i);
        const double reach = walked + segment;
        if (target <= reach && segment > 0) {
            const Vec2 a = pointAt(i - 1);
            const Vec2 b = pointAt(i);
            do {
                const double t = (target - walked) / segment;
                out[k++] = lerp(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
                target = static_cast<double>(k) * step;
            } while (k < n - 1 && target <= reach);
        }
        walked = reach;
    }
    const Vec2 last = pointAt(count - 1);
    while (k < n) {
        out[k++] = last;
    }
}

}  // namespace

std::optional<ResampledStroke> resampleStroke(std::span<const StrokePoint> stroke) {
    if (stroke.size() < 2) {
        return std::nullopt;
    }
    const double x0 = stroke[0].x;
    const double y0 = stroke[0].y;
    auto measure = [&](std::size_t i) {
        return length(Vec2{stroke[i].x - stroke[i - 1].x, stroke[i].y - stroke[i - 1].y});
    };
    auto pointAt = [&](std::size_t i) { return Vec2{stroke[i].x - x0, stroke[i].y - y0}; };
    ResampledStroke result;
    // A non-finite coordinate anywhere makes some segment, and so the total, non-finite: one
    // test of the total rejects it.
    if (stroke.size() <= kKeptPoints) {
        std::array<double, kKeptPoints> walked;
        walked[0] = 0;
        double run = 0;
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            run += measure(i);
            walked[i] = run;
        }
        if (!std::isfinite(run) || run <= 0) {
            return std::nullopt;
        }
        result.pathLength = run;
        resampleByRunningLength(stroke.size(), pointAt, walked.data(), result.points);
        return result;
    }
    double total = 0;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        total += measure(i);
    }
    if (!std::isfinite(total) || total <= 0) {
        return std::nullopt;
    }
    result.pathLength = total;
    resampleWalk(stroke.size(), pointAt, measure, total, result.points);
    return result;
}

void resampleLoop(std::span<const Vec2> path, std::span<const double> walked, std::span<Vec2> out) {
    auto pointAt = [&](std::size_t i) { return i < path.size() ? path[i] : path[0]; };
    resampleByRunningLength(path.size() + 1, pointAt, walked.data(), out);
}

}  // namespace gestures
