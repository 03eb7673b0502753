// SPDX-License-Identifier: MIT
#include "platform/input/touchpad_gesture_input.h"

#include <QNativeGestureEvent>
#include <numbers>
#include <vector>

#include "platform/components/tcontrol.h"
#include "platform/input/raise_interactive_gestures.h"

namespace {

// Qt's RotateNativeGesture value is a step in degrees, clockwise positive: the wayland plugin
// passes on the pointer-gestures protocol's rotation unchanged (degrees, clockwise), the xcb
// plugin passes on XInput 2.4's delta_angle, which the X server takes from libinput (degrees,
// clockwise), and the macOS plugin negates the system's counter-clockwise rotation to match.
// The recogniser counts counter-clockwise on screen positive, in radians, as on a touch screen.
double counterClockwiseRadians(double clockwiseDegrees) {
    return -clockwiseDegrees * std::numbers::pi / 180;
}

}  // namespace

bool TouchpadGestureInput::handle(const QNativeGestureEvent& event) {
    // Qt sends the event to the widget under the pointer, but its position() stays in the
    // window's coordinates: the control's own come from the global position.
    const QPointF at = control_.Widget().mapFromGlobal(event.globalPosition());
    const gestures::Vec2 pointer{at.x(), at.y()};
    // Read on every event, so a change of the setting takes effect with the next gesture.
    recogniser_.setEnabled(control_.Touch.InteractiveGestures());

    std::vector<gestures::InteractiveGestureEvent> events;
    switch (event.gestureType()) {
        case Qt::BeginNativeGesture:
            events = recogniser_.begin(pointer);
            break;
        case Qt::EndNativeGesture:
            events = recogniser_.end(pointer);
            break;
        case Qt::ZoomNativeGesture:
            // The step of the scale since the last event (the Linux plugins send the difference
            // of the scale libinput reports, 1 at the begin).
            events = recogniser_.zoom(event.value(), pointer);
            break;
        case Qt::RotateNativeGesture:
            events = recogniser_.rotate(counterClockwiseRadians(event.value()), pointer);
            break;
        case Qt::PanNativeGesture:
            // A pinch's travel, or a swipe of three or more fingers; a two-finger scroll comes
            // as wheel events and never reaches here.
            events = recogniser_.pan({event.delta().x(), event.delta().y()}, pointer);
            break;
        default:
            return false;
    }
    raiseInteractiveGestures(control_, events);
    return true;
}
