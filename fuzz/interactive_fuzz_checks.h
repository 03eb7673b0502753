// SPDX-License-Identifier: MIT
// What the touch-screen and touchpad fuzz targets share: how a broken property stops the run,
// how numbers are checked, how fuzz bytes pick the enabled gestures, and how long a run goes on.
#pragma once

#include <cmath>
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

}  // namespace fuzzchecks
