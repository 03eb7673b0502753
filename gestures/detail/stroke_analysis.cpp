// SPDX-License-Identifier: MIT
#include "gestures/detail/stroke_analysis.h"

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
    return static_cast<double>(*best) * resampled.spacing();
}

}  // namespace

StrokeAnalysis analyseStroke(std::span<const StrokePoint> stroke, const RecogniserModel& model) {
    StrokeAnalysis a;
    std::optional<ResampledStroke> resampled = resampleStroke(stroke);
    if (!resampled || resampled->pathLength < model.minPathPixels) {
        return a;
    }
    a.lineFeatures = measureLine(resampled->points, &model.line);
    a.line = classifyLine(a.lineFeatures, model.line);
    if (a.line) {
        a.kind = StrokeKind::Line;
        return a;
    }
    if (const std::optional<double> lap = firstLapLength(*resampled)) {
        const Stroke firstLap = strokePrefix(stroke, *lap);
        if (std::optional<ResampledStroke> once = resampleStroke(firstLap)) {
            resampled = once;
        }
    }
    const std::span<const Vec2> points = resampled->points;
    const Closure closure = findClosure(points, resampled->spacing());
    if (closure.gap <= kClosedCandidateGap) {
        a.closed = closedShapeFeatures(points.first(closure.end + 1));
        if (a.closed && (*a.closed)[kClosureGap] <= model.maxClosedGap) {
            a.kind = StrokeKind::Closed;
            return a;
        }
    }
    a.kind = StrokeKind::Open;
    a.open = openInputs(points, resampled->spacing());
    return a;
}

}  // namespace gestures::detail
