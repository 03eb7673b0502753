// SPDX-License-Identifier: MIT
// The record a control hands to its gesture event, and the event's handler type.
#pragma once

#include <cstdint>
#include <functional>

#include "gestures/catalogue.h"

class TObject;

using TGestureID = gestures::GestureId;

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Trivial on purpose: it shares a place with Distance in the event record.
struct TSmallPoint {
    std::int16_t x;
    std::int16_t y;

    friend bool operator==(const TSmallPoint&, const TSmallPoint&) = default;
};

enum class TInteractiveGestureFlag : std::uint8_t { gfBegin = 1, gfInertia = 2, gfEnd = 4 };

// A set of TInteractiveGestureFlag values.
class TInteractiveGestureFlags {
public:
    constexpr TInteractiveGestureFlags() = default;
    constexpr TInteractiveGestureFlags(TInteractiveGestureFlag flag)  // NOLINT: a set of one
        : bits_(static_cast<std::uint8_t>(flag)) {}

    [[nodiscard]] constexpr bool contains(TInteractiveGestureFlag flag) const {
        return (bits_ & static_cast<std::uint8_t>(flag)) != 0;
    }
    [[nodiscard]] constexpr bool empty() const { return bits_ == 0; }
    constexpr TInteractiveGestureFlags operator|(TInteractiveGestureFlags other) const {
        TInteractiveGestureFlags result;
        result.bits_ = static_cast<std::uint8_t>(bits_ | other.bits_);
        return result;
    }
    friend constexpr bool operator==(TInteractiveGestureFlags, TInteractiveGestureFlags) = default;

private:
    std::uint8_t bits_ = 0;
};

constexpr TInteractiveGestureFlags operator|(TInteractiveGestureFlag a, TInteractiveGestureFlag b) {
    return TInteractiveGestureFlags(a) | TInteractiveGestureFlags(b);
}

inline constexpr TInteractiveGestureFlag gfBegin = TInteractiveGestureFlag::gfBegin;
inline constexpr TInteractiveGestureFlag gfInertia = TInteractiveGestureFlag::gfInertia;
inline constexpr TInteractiveGestureFlag gfEnd = TInteractiveGestureFlag::gfEnd;

struct TGestureEventInfo {
    TGestureID GestureID = 0;
    TPoint Location;  // in the client coordinates of the control that receives the event
    TInteractiveGestureFlags Flags;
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
