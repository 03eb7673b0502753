// SPDX-License-Identifier: MIT
// Raises a control's OnGesture for interactive gesture events, from a touch screen or a touchpad.
#pragma once

#include <span>

#include "gestures/interactive_gesture.h"

class TControl;

// Each event in order. A gesture the handler leaves unhandled goes on to the parent control
// while the control's InteractiveGestureOptions hold igoParentPassthrough, with Location in the
// parent's client coordinates.
void raiseInteractiveGestures(TControl& control,
                              std::span<const gestures::InteractiveGestureEvent> events);
