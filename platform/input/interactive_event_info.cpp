// SPDX-License-Identifier: MIT
#include "platform/input/interactive_event_info.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Turns a recogniser's gesture event into the integer record a control raises. Positions, distance
// and inertia go through one rounding helper that limits them to the target integer type, while
// id, flags and angle are passed on as they are. The event's id decides whether the tap location
// or the distance is filled in.
template <class Int>
Int roundClamped(double value) {
    // NaN becomes 0: the record has no way to say "no value", and 0 is what unused fields hold.
    if (std::isnan(value)) {
        return 0;
    }
    const double low = std::numeric_limits<Int>::min();
    const double high = std::numeric_limits<Int>::max();
    // Clamped before the cast, because converting an out-of-range double to an integer is
    // undefined. With 16 bits 40000.0 gives 32767, and -2.5 gives -3.
    return static_cast<Int>(std::clamp(std::round(value), low, high));
}

TSmallPoint toSmallPoint(gestures::Vec2 v) {
    return {roundClamped<std::int16_t>(v.x), roundClamped<std::int16_t>(v.y)};
}

}  // namespace

TGestureEventInfo toGestureEventInfo(const gestures::InteractiveGestureEvent& event) {
    TGestureEventInfo info;
    info.GestureID = event.id;
    info.Location = {roundClamped<std::int32_t>(event.location.x),
                     roundClamped<std::int32_t>(event.location.y)};
    info.Flags = event.flags;
    info.Angle = event.angle;
    info.InertiaVector = toSmallPoint(event.inertiaVector);
    if (event.id == gestures::interactiveGestureId(gestures::InteractiveGesture::PressAndTap)) {
        info.TapLocation = toSmallPoint(event.tapLocation);
    } else {
        info.Distance = roundClamped<std::int32_t>(event.distance);
    }
    return info;
}
