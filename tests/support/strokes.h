// SPDX-License-Identifier: MIT
// Strokes for widget tests: shapes as point lists, and drags that draw them with the mouse or
// one finger.
#pragma once

#include <QLineF>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPointingDevice>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace strokes {

// The corners joined by straight runs of points at most `step` pixels apart.
inline QList<QPointF> polylineF(const QList<QPointF>& corners, double step) {
    QList<QPointF> points{corners.front()};
    for (qsizetype i = 1; i < corners.size(); ++i) {
        const QPointF from = corners[i - 1];
        const QPointF to = corners[i];
        const int n = std::max(1, static_cast<int>(std::ceil(QLineF(from, to).length() / step)));
        for (int k = 1; k <= n; ++k) {
            points << from + (to - from) * k / n;
        }
    }
    return points;
}

// The same on whole pixels, each point rounded.
inline QList<QPoint> polyline(const QList<QPoint>& corners, int step = 6) {
    QList<QPoint> points;
    for (const QPointF p : polylineF({corners.begin(), corners.end()}, step)) {
        points << p.toPoint();
    }
    return points;
}

// Starts at the rightmost point and goes round clockwise on screen, once.
inline QList<QPoint> circle(QPoint centre, int radius, int steps = 48) {
    QList<QPoint> points;
    for (int k = 0; k <= steps; ++k) {
        const double a = 2 * std::numbers::pi * k / steps;
        points << centre + QPoint(static_cast<int>(std::lround(radius * std::cos(a))),
                                  static_cast<int>(std::lround(radius * std::sin(a))));
    }
    return points;
}

inline QList<QPoint> shifted(QList<QPoint> points, QPoint offset) {
    for (QPoint& p : points) {
        p += offset;
    }
    return points;
}

// Presses the left button at the first point, moves through the others and releases at the
// last, all in the window's coordinates, so Qt finds the widget under the pointer itself.
inline void drag(QWindow* window, const QList<QPoint>& points) {
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, points.front(), 20);
    for (qsizetype i = 1; i < points.size(); ++i) {
        QTest::mouseMove(window, points[i], 5);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, points.back(), 5);
}

// Touches down at the first point, moves through the others and lifts at the last, all in the
// window's coordinates, one finger on `touchScreen`, so Qt finds the widget under it itself.
inline void fingerDrag(QWindow* window, QPointingDevice* touchScreen, const QList<QPoint>& points) {
    QTest::touchEvent(window, touchScreen).press(0, points.front(), window);
    for (qsizetype i = 1; i < points.size(); ++i) {
        QTest::touchEvent(window, touchScreen).move(0, points[i], window);
    }
    QTest::touchEvent(window, touchScreen).release(0, points.back(), window);
}

}  // namespace strokes
