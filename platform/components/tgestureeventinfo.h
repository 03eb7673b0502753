// SPDX-License-Identifier: MIT
// The record a control hands to its gesture event, and the event's handler type.
#pragma once

#include <cstdint>
#include <functional>

#include "gestures/catalogue.h"
#include "gestures/interactive_gesture.h"
#include "platform/components/tobject.h"
#include "platform/components/tpoint.h"
#include "platform/components/tsmallpoint.h"

using TGestureID = gestures::GestureId;

// The begin, inertia and end flags of an interactive gesture's event, as the engine sets them.
using TInteractiveGestureFlags = gestures::GestureFlags;
inline constexpr TInteractiveGestureFlags gfBegin = gestures::kGestureBegin;
inline constexpr TInteractiveGestureFlags gfInertia = gestures::kGestureInertia;
inline constexpr TInteractiveGestureFlags gfEnd = gestures::kGestureEnd;

struct TGestureEventInfo {
    TGestureID GestureID = 0;
    TPoint Location;  // in the client coordinates of the control that receives the event
    TInteractiveGestureFlags Flags = 0;
    double Angle = 0;  // radians
    TSmallPoint InertiaVector{};
    // Zoom, pan and two-finger tap carry a distance; press-and-tap the tapping point instead.
    union {
        std::int32_t Distance = 0;
        TSmallPoint TapLocation;
    };
};

// Sender, the event record (read-only) and Handled (false on entry; true stops the
// control's own further processing of the gesture).
using TGestureEvent =
    std::function<void(TObject* Sender, const TGestureEventInfo& EventInfo, bool& Handled)>;
