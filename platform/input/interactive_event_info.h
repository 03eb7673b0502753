// SPDX-License-Identifier: MIT
// The gesture event record a control raises for the multi-touch recogniser's event.
#pragma once

#include "gestures/interactive_gesture.h"
#include "platform/components/tgestureeventinfo.h"

// Location and Distance rounded to whole pixels; InertiaVector and TapLocation rounded and
// clamped to the 16-bit range the record holds. Distance for zoom, pan and two-finger tap,
// TapLocation for press-and-tap, and the shared place 0 for rotate.
[[nodiscard]] TGestureEventInfo toGestureEventInfo(const gestures::InteractiveGestureEvent& event);
