// SPDX-License-Identifier: MIT
#include "platform/input/touch_gesture_input.h"

#include <QTouchEvent>

#include "platform/components/tcontrol.h"
#include "platform/input/raise_interactive_gestures.h"

namespace {

// Turns each Qt touch event into a frame of points for the multi-touch recogniser and hands its
// answer back. update() and cancel() raise nothing themselves: the events they return reach the
// control when the caller passes them to raise().
bool toTouchState(QEventPoint::State state, gestures::TouchState& out) {
    switch (state) {
        case QEventPoint::Pressed:
            out = gestures::TouchState::Pressed;
            return true;
        case QEventPoint::Updated:
            out = gestures::TouchState::Moved;
            return true;
        case QEventPoint::Stationary:
            out = gestures::TouchState::Stationary;
            return true;
        case QEventPoint::Released:
            out = gestures::TouchState::Released;
            return true;
        default:
            // Any other state leaves `out` untouched, and update() then drops that point from the
            // frame.
            return false;
    }
}

}  // namespace

gestures::TouchFrameResult TouchGestureInput::update(const QTouchEvent& event) {
    // The member vector is refilled for each event, which reuses its memory and keeps fingers of
    // the previous frame out.
    frame_.clear();
    for (const QEventPoint& point : event.points()) {
        gestures::TouchState state{};
        if (toTouchState(point.state(), state)) {
            const QPointF at = point.position();
            frame_.push_back({point.id(), at.x(), at.y(), state});
        }
    }
    // Read on every frame, so a change of the setting takes effect with the next touch.
    recogniser_.setEnabled(control_.Touch.InteractiveGestures());
    // Called even when the frame is empty or gestures are switched off, so the recogniser hears of
    // every event.
    return recogniser_.update(static_cast<double>(event.timestamp()), frame_);
}

std::vector<gestures::InteractiveGestureEvent> TouchGestureInput::cancel() {
    return recogniser_.cancel();
}

void TouchGestureInput::raise(std::span<const gestures::InteractiveGestureEvent> events) {
    raiseInteractiveGestures(control_, events);
}
