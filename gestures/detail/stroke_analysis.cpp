// SPDX-License-Identifier: MIT
#include "gestures/detail/stroke_analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "gestures/detail/closed_shape.h"
#include "gestures/detail/stroke_resampling.h"

namespace gestures::detail {
namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;

// A closed shape turns once; one that turns more than this was drawn more than once round
// (some people and devices go round two or three times), and its first lap is the shape.
constexpr double kLapsTurns = 1.5;
// The first lap ends where the path comes closest back to its start while its turning lies
// within this much of one whole turn.
constexpr double kLapTurnSlack = 0.3;
// The laps after the first go round the same outline again: on average the rest of the path
// lies within this share of the stroke's larger side of the first lap. A star turns twice as
// well, and so does a triangle with a loop at a corner, but their rest crosses the first part
// rather than following it; cut to a "first lap" a star is half a star, which from some starts
// looks like a triangle, and the triangle loses a side. On recording sets left out, 0.05 to 0.1
// all keep laps drawn two and three times round and rescue those shapes; 0.08 did best, 0.03
// already misses real laps (the resampled laps cut their corners differently).
constexpr double kLapRetrace = 0.08;

// The distance from `p` to the nearest point of the path `path`.
double distanceToPath(Vec2 p, std::span<const Vec2> path) {
    double nearest = distance(p, path[0]);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 d = path[i] - path[i - 1];
        const double d2 = d.x * d.x + d.y * d.y;
        const Vec2 w = p - path[i - 1];
        const double t = d2 > 0 ? std::clamp((w.x * d.x + w.y * d.y) / d2, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, distance(p, path[i - 1] + d * t));
    }
    return nearest;
}

// The path length at which the first lap of a stroke drawn several times round ends; nothing
// for a stroke that turns no more than a closed shape drawn once.
std::optional<double> firstLapLength(const ResampledStroke& resampled) {
    const std::span<const Vec2> points = resampled.points;
    std::array<double, kResampledPoints> turned{};
    const double turning = pathTurning(points, turned);
    if (std::abs(turning) / kTurn <= kLapsTurns) {
        return std::nullopt;
    }
    std::optional<std::size_t> best;
    double bestDistance = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (std::abs(std::abs(turned[i - 1]) / kTurn - 1.0) > kLapTurnSlack) {
            continue;
        }
        const double d = distance(points[i], points[0]);
        if (!best || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    Vec2 low = points[0];
    Vec2 high = points[0];
    for (const Vec2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const std::span<const Vec2> firstLap = points.first(*best + 1);
    double apart = 0;
    for (std::size_t i = *best + 1; i < points.size(); ++i) {
        apart += distanceToPath(points[i], firstLap);
    }
    const auto rest = static_cast<double>(points.size() - 1 - *best);
    const double side = std::max(high.x - low.x, high.y - low.y);
    if (rest > 0 && !(apart <= kLapRetrace * side * rest)) {
        return std::nullopt;
    }
    return static_cast<double>(*best) * resampled.spacing();
}

}  // namespace

StrokeAnalysis analyseStroke(std::span<const StrokePoint> stroke, const RecogniserModel& model,
                             Readings readings) {
    StrokeAnalysis a;
    std::optional<ResampledStroke> resampled = resampleStroke(stroke);
    if (!resampled || resampled->pathLength < model.minPathPixels) {
        return a;
    }
    a.lineFeatures = measureLine(resampled->points, &model.line);
    a.line = classifyLine(a.lineFeatures, model.line);
    if (a.line) {
        a.kind = StrokeKind::Line;
        a.open = openInputs(resampled->points);
        return a;
    }
    if (const std::optional<double> lap = firstLapLength(*resampled)) {
        const Stroke firstLap = strokePrefix(stroke, *lap);
        if (std::optional<ResampledStroke> once = resampleStroke(firstLap)) {
            resampled = once;
            a.lapped = true;
        }
    }
    const std::span<const Vec2> points = resampled->points;
    // The outline a closure reads, when its ends come near enough for it to be a candidate.
    const auto candidate = [&](const Closure& c) -> std::optional<std::span<const Vec2>> {
        if (!(c.gap <= kClosedCandidateGap)) {
            return std::nullopt;
        }
        return points.subspan(c.start, c.end - c.start + 1);
    };
    const auto outline = [&](const Closure& c) -> std::optional<ClosedInputs> {
        const auto loop = candidate(c);
        const std::optional<ClosedFeatures> features =
            loop ? closedShapeFeatures(*loop) : std::nullopt;
        if (!features) {
            return std::nullopt;
        }
        ClosedInputs in{};
        std::copy(features->begin(), features->end(), in.begin());
        const std::size_t leftOut = c.start + (points.size() - 1 - c.end);
        in[kLeftOut] = static_cast<double>(leftOut) / static_cast<double>(points.size() - 1);
        return in;
    };
    const auto gapOf = [&](const Closure& c) -> std::optional<double> {
        const auto loop = candidate(c);
        return loop ? closedOutlineGap(*loop) : std::nullopt;
    };
    const Closure fromStart = findClosure(points, resampled->spacing());
    const Closure fromEnd = findClosureBeforeEnd(points, resampled->spacing());
    const bool twoReadings = fromEnd.start != fromStart.start || fromEnd.end != fromStart.end;
    // The reading judged is chosen by its gap alone, which costs a fraction of measuring it.
    if (twoReadings) {
        const std::optional<double> endGap = gapOf(fromEnd);
        const std::optional<double> startGap = gapOf(fromStart);
        a.readFromEnd = endGap && (!startGap || *endGap < *startGap);
    }
    if (!a.readFromEnd || readings == Readings::Both) {
        a.closed = outline(fromStart);
    }
    if (twoReadings && (a.readFromEnd || readings == Readings::Both)) {
        a.closedFromEnd = outline(fromEnd);
    }
    a.kind = closureKind(a, model);
    a.open = openInputs(points);
    return a;
}

StrokeKind closureKind(const StrokeAnalysis& a, const RecogniserModel& model) {
    const std::optional<ClosedInputs>& judged = a.judgedOutline();
    if (!judged) {
        return StrokeKind::Open;
    }
    const double gap = (*judged)[kClosureGap];
    if (gap <= model.maxClosedGap) {
        return StrokeKind::Closed;
    }
    if (gap <= model.maxNearlyClosedGap && (*judged)[kLeftOut] <= model.maxNearlyClosedLeftOut) {
        return StrokeKind::NearlyClosed;
    }
    return StrokeKind::Open;
}

}  // namespace gestures::detail
