// SPDX-License-Identifier: MIT
// What the touch-screen and touchpad fuzz targets share: how a broken property stops the run,
// how numbers are checked, how fuzz bytes pick the enabled gestures, and how long a run goes on.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "gestures/interactive_gesture.h"
#include "gestures/vec2.h"

namespace fuzzchecks {

// Enough steps for gestures to begin, change and end many times over; more only slows the run.
inline constexpr int kMaxSteps = 2000;

// A broken property stops the run where libFuzzer sees it, in a release build too.
inline void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

inline bool finite(gestures::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The interactive gestures whose bits are set, bit 0 for the first.
inline gestures::InteractiveGestureSet setFromBits(unsigned bits) {
    gestures::InteractiveGestureSet set;
    for (unsigned g = 0; g < 5; ++g) {
        if ((bits >> g) & 1U) {
            set.insert(static_cast<gestures::InteractiveGesture>(g));
        }
    }
    return set;
}

// Which of zoom, pan and rotate the events said are under way: per gesture, a begin (only of
// an enabled one) before its updates and its end, and no second begin before the end.
class RunningGestures {
public:
    void take(gestures::InteractiveGesture g, gestures::GestureFlags flags, bool enabled) {
        bool& on = running_[static_cast<std::size_t>(g)];
        if (flags == gestures::kGestureBegin) {
            check(!on);
            check(enabled);
            on = true;
        } else if (flags == 0) {
            check(on);  // an update outside a begun gesture
        } else {
            check(flags == gestures::kGestureEnd);
            check(on);  // an end without a begin
            on = false;
        }
    }

    [[nodiscard]] bool any() const { return running_[0] || running_[1] || running_[2]; }

private:
    std::array<bool, 3> running_{};
};

}  // namespace fuzzchecks
