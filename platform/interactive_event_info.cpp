// SPDX-License-Identifier: MIT
#include "platform/interactive_event_info.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Translates between the recogniser's types and the component layer's in both directions. Outgoing
// events become integer records, with numbers rounded and limited to their fields and flags mapped
// bit by bit. In the other direction, a control's enabled gestures become the set the recogniser
// works with.
template <class Int>
Int roundClamped(double value) {
    // NaN becomes 0: the record has no way to say "no value", and 0 is what unused fields hold.
    if (std::isnan(value)) {
        return 0;
    }
    // Both limits are exact as doubles for the 16-bit and 32-bit types used here. A 64-bit maximum
    // would round up, and the cast below could then overflow.
    const double low = std::numeric_limits<Int>::min();
    const double high = std::numeric_limits<Int>::max();
    return static_cast<Int>(std::clamp(std::round(value), low, high));
}

TSmallPoint toSmallPoint(gestures::TouchVector v) {
    return {roundClamped<std::int16_t>(v.x), roundClamped<std::int16_t>(v.y)};
}

}  // namespace

TGestureEventInfo toGestureEventInfo(const gestures::InteractiveGestureEvent& event) {
    TGestureEventInfo info;
    info.GestureID = event.id;
    info.Location = {roundClamped<std::int32_t>(event.location.x),
                     roundClamped<std::int32_t>(event.location.y)};
    // Each known bit is mapped separately, so the two flag layouts need not agree and a bit
    // without a counterpart here is not passed on. An event that both begins and ends sets gfBegin
    // and gfEnd.
    if ((event.flags & gestures::kGestureBegin) != 0) {
        info.Flags = info.Flags | gfBegin;
    }
    if ((event.flags & gestures::kGestureInertia) != 0) {
        info.Flags = info.Flags | gfInertia;
    }
    if ((event.flags & gestures::kGestureEnd) != 0) {
        info.Flags = info.Flags | gfEnd;
    }
    info.Angle = event.angle;
    info.InertiaVector = toSmallPoint(event.inertiaVector);
    // Press-and-tap is the one gesture that reports a second position instead of a distance.
    if (event.id == gestures::interactiveGestureId(gestures::InteractiveGesture::PressAndTap)) {
        info.TapLocation = toSmallPoint(event.tapLocation);
    } else {
        info.Distance = roundClamped<std::int32_t>(event.distance);
    }
    return info;
}

gestures::InteractiveGestureSet toInteractiveGestureSet(TInteractiveGestures enabled) {
    using gestures::InteractiveGesture;
    gestures::InteractiveGestureSet set;
    // Adds `to` when the control has `from` enabled. A gesture without a take() call below never
    // reaches the set, so a new one needs its own line.
    const auto take = [&](TInteractiveGesture from, InteractiveGesture to) {
        if (enabled.contains(from)) {
            set.insert(to);
        }
    };
    take(TInteractiveGesture::igZoom, InteractiveGesture::Zoom);
    take(TInteractiveGesture::igPan, InteractiveGesture::Pan);
    take(TInteractiveGesture::igRotate, InteractiveGesture::Rotate);
    take(TInteractiveGesture::igTwoFingerTap, InteractiveGesture::TwoFingerTap);
    take(TInteractiveGesture::igPressAndTap, InteractiveGesture::PressAndTap);
    return set;
}
