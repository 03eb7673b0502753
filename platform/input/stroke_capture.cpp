// SPDX-License-Identifier: MIT
#include "platform/input/stroke_capture.h"

#include <algorithm>
#include <utility>

// Records one stroke as a list of points whose times count from its first point. A source other
// than None marks the capture as active: begin() sets it and drops earlier points, extend() adds
// nothing without it, and finish() and cancel() both clear it.
void StrokeCapture::begin(Source source, QPointF position, std::uint64_t timestamp) {
    source_ = source;
    startTime_ = timestamp;
    points_.clear();
    points_.push_back({position.x(), position.y(), 0});
}

QRectF StrokeCapture::extend(QPointF position, std::uint64_t timestamp) {
    if (!active()) {
        return {};
    }
    const gestures::StrokePoint& last = points_.back();
    if (last.x == position.x() && last.y == position.y()) {
        return {};
    }
    // The timestamps are unsigned, so one earlier than the start would wrap to a huge number; it
    // counts as 0 instead. Start 1000 and timestamp 1016 give 16.
    const double t = timestamp >= startTime_ ? static_cast<double>(timestamp - startTime_) : 0.0;
    // Copied out first, since push_back may move the stored points and leave `last` dangling.
    const QPointF from(last.x, last.y);
    points_.push_back({position.x(), position.y(), t});
    // A segment drawn leftwards or upwards has negative width or height until normalized.
    return QRectF(from, position).normalized();
}

gestures::Stroke StrokeCapture::finish() {
    source_ = Source::None;
    return std::exchange(points_, {});
}

void StrokeCapture::cancel() {
    source_ = Source::None;
    points_.clear();
}

QRectF StrokeCapture::bounds() const {
    if (points_.empty()) {
        return {};
    }
    auto [minX, maxX] = std::minmax_element(points_.begin(), points_.end(),
                                            [](const auto& a, const auto& b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(points_.begin(), points_.end(),
                                            [](const auto& a, const auto& b) { return a.y < b.y; });
    return QRectF(QPointF(minX->x, minY->y), QPointF(maxX->x, maxY->y));
}
