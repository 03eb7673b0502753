// SPDX-License-Identifier: MIT
// The interactive (multi-touch) gestures: which ones a control takes, and the events that the
// multi-touch recogniser raises for them.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "gestures/catalogue.h"
#include "gestures/vec2.h"

namespace gestures {

enum class InteractiveGesture : std::uint8_t { Zoom, Pan, Rotate, TwoFingerTap, PressAndTap };

// The gesture number an event carries for an interactive gesture (igiZoom for Zoom, ...).
[[nodiscard]] constexpr GestureId interactiveGestureId(InteractiveGesture g) noexcept {
    return static_cast<GestureId>(igiZoom + static_cast<int>(g));
}

// The interactive gestures enabled on a control; the recogniser raises only these.
class InteractiveGestureSet {
public:
    constexpr InteractiveGestureSet() = default;
    constexpr InteractiveGestureSet(std::initializer_list<InteractiveGesture> gestures) {
        for (InteractiveGesture g : gestures) {
            insert(g);
        }
    }

    [[nodiscard]] static constexpr InteractiveGestureSet all() {
        return {InteractiveGesture::Zoom, InteractiveGesture::Pan, InteractiveGesture::Rotate,
                InteractiveGesture::TwoFingerTap, InteractiveGesture::PressAndTap};
    }

    [[nodiscard]] constexpr bool contains(InteractiveGesture g) const noexcept {
        return (bits & bit(g)) != 0;
    }
    constexpr void insert(InteractiveGesture g) noexcept { bits |= bit(g); }
    constexpr void erase(InteractiveGesture g) noexcept {
        bits = static_cast<std::uint8_t>(bits & ~bit(g));
    }
    [[nodiscard]] constexpr bool empty() const noexcept { return bits == 0; }

    friend constexpr bool operator==(InteractiveGestureSet, InteractiveGestureSet) = default;

private:
    static constexpr std::uint8_t bit(InteractiveGesture g) noexcept {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(g));
    }

    std::uint8_t bits = 0;
};

// Flags of an event: a set of the values below, with the same bits as the event record's
// begin, inertia and end flags.
using GestureFlags = std::uint8_t;
inline constexpr GestureFlags kGestureBegin = 0x1;  // the first event of a gesture
// Never set by this recogniser: a pan ends when the fingers lift (no coasting). The window
// does not ask for pan inertia, so there is nothing to coast for.
inline constexpr GestureFlags kGestureInertia = 0x2;
inline constexpr GestureFlags kGestureEnd = 0x4;  // the last event of a gesture

// One event of an interactive gesture. Fields a gesture does not use stay 0.
//  - location: zoom, pan, rotate and two-finger tap: the point halfway between the two fingers;
//    press-and-tap: the finger that is held. Client pixels of the control.
//  - distance: zoom, pan and two-finger tap: the distance between the two fingers, pixels.
//  - angle: rotate only: radians the line from the first finger to the second has turned since
//    the pair touched down; counter-clockwise as the user sees the screen is positive (with y
//    growing downwards, the line's direction is atan2(-dy, dx)). It counts on past a half turn.
//  - tapLocation: press-and-tap only: where the second finger tapped, relative to the held one.
//  - inertiaVector: always 0 (no coasting, see kGestureInertia).
// A gesture made of one event (the two taps) carries kGestureBegin | kGestureEnd on it.
struct InteractiveGestureEvent {
    GestureId id = 0;
    Vec2 location{};  // pixels, y growing downwards
    GestureFlags flags = 0;
    double distance = 0;
    double angle = 0;
    Vec2 inertiaVector{};
    Vec2 tapLocation{};

    friend bool operator==(const InteractiveGestureEvent&,
                           const InteractiveGestureEvent&) = default;
};

}  // namespace gestures
