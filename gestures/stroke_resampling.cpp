// SPDX-License-Identifier: MIT
#include "gestures/stroke_resampling.h"

#include <array>
#include <cmath>

namespace gestures {
namespace {

constexpr std::size_t kKeptSegments = 512;

// Walks the segments once and emits a point each time the walked length passes the next
// multiple of the spacing: O(input + output), no insertion into the input.
// `segmentLength(i)` is the length from point i - 1 to point i.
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
        // Most input segments emit nothing: only those that pass the next target are read.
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
    // The segment lengths of a stroke of ordinary length are kept for the second pass; a longer
    // one has them computed again rather than allocating.
    std::array<double, kKeptSegments> kept;
    const bool keep = stroke.size() <= kept.size();
    auto measure = [&](std::size_t i) {
        return length(Vec2{stroke[i].x - stroke[i - 1].x, stroke[i].y - stroke[i - 1].y});
    };
    // A non-finite coordinate anywhere makes some segment, and so the total, non-finite: one
    // test at the end rejects it.
    double total = 0;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const double segment = measure(i);
        if (keep) {
            kept[i] = segment;
        }
        total += segment;
    }
    if (!std::isfinite(total) || total <= 0) {
        return std::nullopt;
    }
    ResampledStroke result;
    result.pathLength = total;
    auto pointAt = [&](std::size_t i) { return Vec2{stroke[i].x - x0, stroke[i].y - y0}; };
    if (keep) {
        resampleWalk(
            stroke.size(), pointAt, [&](std::size_t i) { return kept[i]; }, total, result.points);
    } else {
        resampleWalk(stroke.size(), pointAt, measure, total, result.points);
    }
    return result;
}

void resamplePolyline(std::span<const Vec2> path, bool closed, std::span<Vec2> out) {
    const std::size_t count = path.size() + (closed ? 1 : 0);
    auto pointAt = [&](std::size_t i) { return i < path.size() ? path[i] : path[0]; };
    double total = polylineLength(path);
    if (closed) {
        total += distance(path.back(), path.front());
    }
    auto segmentLength = [&](std::size_t i) { return distance(pointAt(i - 1), pointAt(i)); };
    resampleWalk(count, pointAt, segmentLength, total, out);
}

void resampleLoop(std::span<const Vec2> path, std::span<const double> segments, double total,
                  std::span<Vec2> out) {
    auto pointAt = [&](std::size_t i) { return i < path.size() ? path[i] : path[0]; };
    auto segmentLength = [&](std::size_t i) { return segments[i - 1]; };
    resampleWalk(path.size() + 1, pointAt, segmentLength, total, out);
}

double polylineLength(std::span<const Vec2> path) {
    double total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        total += distance(path[i - 1], path[i]);
    }
    return total;
}

}  // namespace gestures
