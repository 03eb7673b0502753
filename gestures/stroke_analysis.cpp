// SPDX-License-Identifier: MIT
#include "gestures/stroke_analysis.h"

#include "gestures/stroke_resampling.h"

namespace gestures {

// Sorts a stroke into line, closed or open, trying the cheapest test first. The stroke is
// resampled once, and every stage then reads those same points and their spacing. Each stage
// returns as soon as it succeeds, so only the features of the stages reached are filled in; a
// stroke that is neither line nor closed is measured as open.
StrokeAnalysis analyseStroke(std::span<const StrokePoint> stroke, const RecogniserModel& model) {
    StrokeAnalysis a;
    const std::optional<ResampledStroke> resampled = resampleStroke(stroke);
    if (!resampled || resampled->pathLength < model.minPathPixels) {
        return a;
    }
    const std::span<const Vec2> points = resampled->points;
    // Most strokes that are no line fail on straightness alone; the rest of the line's
    // features are measured only when it passes.
    a.lineFeatures.straightness = lineStraightness(points, resampled->spacing());
    if (a.lineFeatures.straightness >= model.line.minStraightness) {
        a.lineFeatures = measureLine(points, resampled->spacing());
        a.line = classifyLine(a.lineFeatures, model.line);
        if (a.line) {
            a.kind = StrokeKind::Line;
            return a;
        }
    }
    a.closure = findClosure(points, resampled->spacing());
    if (a.closure.gap <= kClosedCandidateGap) {
        // Both closure indices are inclusive, hence the + 1: begin 2 and end 20 pass on 19 points,
        // leaving out the tails.
        const std::optional<ClosedFeatures> closed = closedShapeFeatures(
            points.subspan(a.closure.begin, a.closure.end - a.closure.begin + 1));
        if (closed && (*closed)[kClosedGapFeature] <= model.maxClosedGap) {
            a.kind = StrokeKind::Closed;
            a.closed = *closed;
            return a;
        }
    }
    a.kind = StrokeKind::Open;
    a.open = openStrokeFeatures(points, resampled->spacing());
    return a;
}

}  // namespace gestures
