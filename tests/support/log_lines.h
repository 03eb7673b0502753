// SPDX-License-Identifier: MIT
// What the main window's log takes for a gesture, for widget tests to compare with.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// The three lines a stroke gesture writes: its identifier and number, where it started (the
// panel's client coordinates) at angle 0, and a line holding one space.
inline QStringList strokeGestureLines(const QString& identifier, int number, QPoint start) {
    return {identifier + QStringLiteral(" Gesture ID = ") + QString::number(number),
            QStringLiteral("x = %1   y = %2   angle = 0").arg(start.x()).arg(start.y()),
            QStringLiteral(" ")};
}
