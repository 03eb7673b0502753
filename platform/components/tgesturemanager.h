// SPDX-License-Identifier: MIT
// Holds, for each control, the standard gestures registered for it, in order, and turns a
// finished stroke on that control into its gesture event. Not visible; its parent object owns
// it.
#pragma once

#include <QObject>
#include <QPointer>
#include <span>
#include <vector>

#include "gestures/catalogue.h"
#include "gestures/stroke.h"

class TControl;

class TGestureManager : public QObject {
    Q_OBJECT

public:
    explicit TGestureManager(QObject* parent) : QObject(parent) {}

    // Replaces the gestures registered for the control. The registration ends when the control
    // is destroyed or unregistered.
    void RegisterControl(TControl& control, std::span<const gestures::GestureId> gestureIds);
    void UnregisterControl(const TControl& control);
    [[nodiscard]] std::span<const gestures::GestureId> RegisteredGestures(
        const TControl& control) const;

    // A stroke made on the control has ended. On a match with one of the control's registered
    // gestures the control raises OnGesture once: the gesture's number, Location the stroke's
    // first point in the control's client coordinates, everything else 0. Returns whether
    // a gesture was raised.
    bool StrokeEnded(TControl& control, std::span<const gestures::StrokePoint> stroke);

private:
    struct Entry {
        const TControl* control;
        // Null once the control's widget is gone, so a later control at the same address
        // inherits nothing.
        QPointer<const QObject> alive;
        std::vector<gestures::GestureId> gestureIds;
    };

    [[nodiscard]] const Entry* find(const TControl& control) const;

    std::vector<Entry> entries_;
};
