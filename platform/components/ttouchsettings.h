// SPDX-License-Identifier: MIT
// A control's touch settings as a layout gives them.
#pragma once

#include "gestures/interactive_gesture.h"
#include "platform/components/touch_options.h"

struct TTouchSettings {
    gestures::InteractiveGestureSet interactiveGestures;
    TInteractiveGestureOptions interactiveGestureOptions = igoParentPassthrough;
    // While parentTabletOptions holds, the control takes the tablet options of the control it
    // sits on and tabletOptions waits unused.
    bool parentTabletOptions = true;
    TTabletOptions tabletOptions = toPressAndHold;
};
