// SPDX-License-Identifier: MIT
// Feeds a control's touch events to the multi-touch recogniser and raises the control's
// OnGesture for the interactive gestures it recognises.
#pragma once

#include <span>
#include <vector>

#include "gestures/touch_recogniser.h"

class QTouchEvent;
class TControl;

class TouchGestureInput {
public:
    // A member of the control it raises events on, so the control outlives it.
    explicit TouchGestureInput(TControl& control) : control_(control) {}

    // One touch event of the control, with every finger it carries. The result says whether
    // the sequence is still a one-finger stroke; its events are to be raised with raise(), after
    // the caller has dealt with the stroke.
    [[nodiscard]] gestures::TouchFrameResult update(const QTouchEvent& event);
    // The platform took the touches away: the events that end every gesture under way.
    [[nodiscard]] std::vector<gestures::InteractiveGestureEvent> cancel();

    // Raises the control's OnGesture for each event, in order (raiseInteractiveGestures).
    void raise(std::span<const gestures::InteractiveGestureEvent> events);

private:
    TControl& control_;
    gestures::TouchRecogniser recogniser_;
    std::vector<gestures::TouchPoint> frame_;
};
