// SPDX-License-Identifier: MIT
#include "platform/input/touch_gesture_input.h"

#include <QTouchEvent>

#include "platform/components/tcontrol.h"
#include "platform/input/interactive_event_info.h"

namespace {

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
            return false;
    }
}

// Offers the gesture to the control and, while it stays unhandled and the control lets it
// through, to the controls it sits on.
void offer(TControl& control, TGestureEventInfo info) {
    for (TControl* target = &control; target != nullptr;) {
        if (target->DoGesture(info)) {
            return;
        }
        if (!target->Touch.InteractiveGestureOptions().testFlag(igoParentPassthrough)) {
            return;
        }
        TControl* parent = target->ParentControl();
        if (parent != nullptr) {
            info.Location.X += target->Widget().x();
            info.Location.Y += target->Widget().y();
        }
        target = parent;
    }
}

}  // namespace

gestures::TouchFrameResult TouchGestureInput::update(const QTouchEvent& event) {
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
    return recogniser_.update(static_cast<double>(event.timestamp()), frame_);
}

std::vector<gestures::InteractiveGestureEvent> TouchGestureInput::cancel() {
    return recogniser_.cancel();
}

void TouchGestureInput::raise(std::span<const gestures::InteractiveGestureEvent> events) {
    for (const gestures::InteractiveGestureEvent& event : events) {
        offer(control_, toGestureEventInfo(event));
    }
}
