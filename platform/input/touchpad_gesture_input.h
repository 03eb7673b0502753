// SPDX-License-Identifier: MIT
// Feeds a control's touchpad gestures (Qt's native gesture events) to the touchpad recogniser
// and raises the control's OnGesture for the zoom, pan and rotate it recognises.
#pragma once

#include "gestures/touchpad_recogniser.h"

class QNativeGestureEvent;
class TControl;

class TouchpadGestureInput {
public:
    // A member of the control it raises events on, so the control outlives it.
    explicit TouchpadGestureInput(TControl& control) : control_(control) {}

    // One native gesture event Qt delivered to the control. False for the kinds a touchpad on
    // Linux does not send (a smart zoom, a swipe with a direction), which are left to Qt.
    bool handle(const QNativeGestureEvent& event);

private:
    TControl& control_;
    gestures::TouchpadRecogniser recogniser_;
};
