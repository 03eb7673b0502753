// SPDX-License-Identifier: MIT
// One finger as a touch screen reports it in one frame.
#pragma once

#include <cstdint>

namespace gestures {

enum class TouchState : std::uint8_t {
    Pressed,     // the finger touched down in this frame
    Moved,       // the finger is down and moved since the last frame
    Stationary,  // the finger is down and did not move
    Released,    // the finger lifted in this frame (its last position)
};

// Position in the control's client pixels, y growing downwards. The id is the platform's
// contact id: unique among the fingers down at one time, free to be reused after a release.
struct TouchPoint {
    int id = 0;
    double x = 0;
    double y = 0;
    TouchState state = TouchState::Stationary;

    friend bool operator==(const TouchPoint&, const TouchPoint&) = default;
};

}  // namespace gestures
