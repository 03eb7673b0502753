// SPDX-License-Identifier: MIT
#include "gestures/detail/stroke_resampling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gestures::detail {
namespace {

// Pointer positions less than a pixel's diagonal apart are taken as one. A mouse moved slowly
// reports one-pixel steps, one axis at a time, so a diagonal arrives as a staircase whose path is
// up to 1.4 times the line's length, and a straight leg of a check looks bent. Merging them
// leaves steps of (2, 1) and (1, 2), within 6 % of the line's length. Strokes sampled two or
// more pixels apart, like those the model learnt from, keep every point.
constexpr double kMinStep = 1.5;

// Strokes up to this many shaping points keep their running path length for the second pass;
// longer ones are walked again rather than allocating.
constexpr std::size_t kKeptPoints = 512;

// Visits the points that shape the stroke, as their index and their distance from the point
// visited before: the first, each one at least kMinStep from the one visited before it, and the
// last whatever its distance. A point with a non-finite coordinate is always visited, so that
// it makes the path length non-finite.
template <typename Visit>
void forEachShapingPoint(std::span<const StrokePoint> stroke, Visit visit) {
    double keptX = stroke[0].x;
    double keptY = stroke[0].y;
    visit(std::size_t{0}, 0.0);
    const std::size_t last = stroke.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        const double dx = stroke[i].x - keptX;
        const double dy = stroke[i].y - keptY;
        const double squared = dx * dx + dy * dy;
        if (!(squared < kMinStep * kMinStep)) {
            visit(i, std::sqrt(squared));
            keptX = stroke[i].x;
            keptY = stroke[i].y;
        }
    }
    const double dx = stroke[last].x - keptX;
    const double dy = stroke[last].y - keptY;
    visit(last, std::sqrt(dx * dx + dy * dy));
}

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

// The same in one streaming pass over points handed in one at a time, for paths too long to
// keep: O(input + output), no insertion into the input. `total` is the path's length, from an
// earlier pass over the same points.
class StreamingResampler {
public:
    StreamingResampler(double total, std::span<Vec2> out)
        : out_(out), step_(total / static_cast<double>(out.size() - 1)), target_(step_) {}

    // `segment` is the path length from the point added before.
    void add(Vec2 p, double segment) {
        if (k_ == 0) {
            out_[k_++] = p;
            previous_ = p;
            return;
        }
        const double reach = walked_ + segment;
        const std::size_t n = out_.size();
        if (k_ < n - 1 && target_ <= reach && segment > 0) {
            do {
                const double t = (target_ - walked_) / segment;
                out_[k_++] = lerp(previous_, p, t < 0 ? 0 : (t > 1 ? 1 : t));
                target_ = static_cast<double>(k_) * step_;
            } while (k_ < n - 1 && target_ <= reach);
        }
        walked_ = reach;
        previous_ = p;
    }

    // The rest, the last point among them, is the last point added.
    void finish() {
        while (k_ < out_.size()) {
            out_[k_++] = previous_;
        }
    }

private:
    std::span<Vec2> out_;
    double step_;
    double target_;
    double walked_ = 0;
    Vec2 previous_{0, 0};
    std::size_t k_ = 0;
};

}  // namespace

std::optional<ResampledStroke> resampleStroke(std::span<const StrokePoint> stroke) {
    if (stroke.size() < 2) {
        return std::nullopt;
    }
    const double x0 = stroke[0].x;
    const double y0 = stroke[0].y;
    auto pointAt = [&](std::size_t i) { return Vec2{stroke[i].x - x0, stroke[i].y - y0}; };
    // The indices of the shaping points and the path length up to each.
    std::array<std::size_t, kKeptPoints> keptAt;
    std::array<double, kKeptPoints> walked;
    std::size_t count = 0;
    double run = 0;
    auto keep = [&](std::size_t i, double segment) {
        run += segment;
        keptAt[count] = i;
        walked[count] = run;
        ++count;
    };
    if (stroke.size() <= kKeptPoints) {
        // Never more shaping points than points: no test of the room left per point.
        forEachShapingPoint(stroke, keep);
    } else {
        forEachShapingPoint(stroke, [&](std::size_t i, double segment) {
            if (count < kKeptPoints) {
                keep(i, segment);
            } else {
                run += segment;
                ++count;
            }
        });
    }
    // A non-finite coordinate anywhere makes some segment, and so the total, non-finite: one
    // test of the total rejects it.
    if (!std::isfinite(run) || run <= 0) {
        return std::nullopt;
    }
    ResampledStroke result;
    result.pathLength = run;
    if (count <= kKeptPoints) {
        resampleByRunningLength(
            count, [&](std::size_t k) { return pointAt(keptAt[k]); }, walked.data(), result.points);
        return result;
    }
    StreamingResampler resampler(run, result.points);
    forEachShapingPoint(stroke,
                        [&](std::size_t i, double segment) { resampler.add(pointAt(i), segment); });
    resampler.finish();
    return result;
}

Stroke strokePrefix(std::span<const StrokePoint> stroke, double pathLength) {
    if (stroke.empty()) {
        return {};
    }
    // The cut lies on the path between two shaping points, `from` and `to`; the points merged
    // into `from` lie within a step of it and add nothing to the shape.
    std::size_t from = 0;
    std::size_t to = 0;
    double t = 0;
    double walked = 0;
    bool cut = false;
    forEachShapingPoint(stroke, [&](std::size_t i, double segment) {
        if (cut || i == 0) {
            return;
        }
        if (walked + segment >= pathLength) {
            to = i;
            t = segment > 0 ? (pathLength - walked) / segment : 0;
            cut = true;
            return;
        }
        walked += segment;
        from = i;
    });
    if (!cut) {
        return {stroke.begin(), stroke.end()};
    }
    Stroke prefix(stroke.begin(), stroke.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    const StrokePoint& a = stroke[from];
    const StrokePoint& b = stroke[to];
    prefix.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), b.t});
    return prefix;
}

void resampleLoop(std::span<const Vec2> path, std::span<const double> walked, std::span<Vec2> out) {
    auto pointAt = [&](std::size_t i) { return i < path.size() ? path[i] : path[0]; };
    resampleByRunningLength(path.size() + 1, pointAt, walked.data(), out);
}

}  // namespace gestures::detail
