// SPDX-License-Identifier: MIT
// Collects the points of one stroke, from whichever pointer began it, until it ends.
#pragma once

#include <QPointF>
#include <QRectF>
#include <cstdint>

#include "gestures/stroke.h"

class StrokeCapture {
public:
    enum class Source { None, Mouse, Pen, Finger };

    [[nodiscard]] bool active() const { return source_ != Source::None; }
    [[nodiscard]] Source source() const { return source_; }
    [[nodiscard]] const gestures::Stroke& points() const { return points_; }

    // `timestamp` in milliseconds as input events carry it; the stroke keeps it relative to
    // its first point.
    void begin(Source source, QPointF position, std::uint64_t timestamp);
    // Adds a point when it differs from the last one; returns the area the new segment covers.
    QRectF extend(QPointF position, std::uint64_t timestamp);
    // Ends the stroke and hands its points over.
    [[nodiscard]] gestures::Stroke finish();
    void cancel();

    // The area every point so far lies in.
    [[nodiscard]] QRectF bounds() const;

private:
    Source source_ = Source::None;
    std::uint64_t startTime_ = 0;
    gestures::Stroke points_;
};
