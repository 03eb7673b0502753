// SPDX-License-Identifier: MIT
// Between the multi-touch recogniser's values and the component layer's: the gesture event
// record a control raises for an interactive gesture event, and the recogniser's set of enabled
// gestures for a control's touch settings.
#pragma once

#include "gestures/interactive_gesture.h"
#include "platform/gesture_event_info.h"
#include "platform/touch_options.h"

// Location and Distance rounded to whole pixels; InertiaVector and TapLocation rounded and
// clamped to the 16-bit range the record holds. Distance for zoom, pan and two-finger tap,
// TapLocation for press-and-tap, and the shared place 0 for rotate.
[[nodiscard]] TGestureEventInfo toGestureEventInfo(const gestures::InteractiveGestureEvent& event);

[[nodiscard]] gestures::InteractiveGestureSet toInteractiveGestureSet(TInteractiveGestures enabled);
