// SPDX-License-Identifier: MIT
// Zoom, pan and rotate of two fingers moving together: when each begins, its updates and its
// end. The touch-screen recogniser feeds it the first two fingers down; the touchpad recogniser
// feeds it the pinch and swipe the touchpad reports. One decision for both devices, so a pinch
// that also turns is zoom, rotate or both alike on either.
#pragma once

#include <vector>

#include "gestures/interactive_gesture.h"
#include "gestures/vec2.h"

namespace gestures {

class PairGestures {
public:
    // The fingers form a pair here: their motion is measured from this centre and distance, and
    // no gesture has begun. Events are placed at the centre until track() says otherwise.
    void start(Vec2 centre, double distance);

    // The pair now: the point between the fingers, their distance, and how far the line between
    // them has turned since the last call (radians, counter-clockwise on screen positive). Each
    // of zoom, pan and rotate begins on its own once its threshold is passed, and then sends an
    // update whenever the pair changed. Only the enabled gestures are raised; passing a threshold
    // counts as moved() either way. Events carry `location`.
    void track(Vec2 centre, double distance, double turnStep, Vec2 location,
               InteractiveGestureSet enabled, std::vector<InteractiveGestureEvent>& out);

    // The pair is gone: every gesture that has begun gets its kGestureEnd.
    void end(std::vector<InteractiveGestureEvent>& out);

    [[nodiscard]] bool active() const noexcept { return active_; }
    // The pair passed a zoom, pan or rotate threshold since start(), raised or not.
    [[nodiscard]] bool moved() const noexcept { return moved_; }

private:
    [[nodiscard]] InteractiveGestureEvent event(InteractiveGesture g, GestureFlags flags) const;

    bool active_ = false;
    bool moved_ = false;
    Vec2 baseCentre_{};
    double baseDistance_ = 0;
    Vec2 centre_{};
    double distance_ = 0;
    double turned_ = 0;  // radians since start(), counter-clockwise on screen
    Vec2 location_{};
    bool zoomOn_ = false;
    bool panOn_ = false;
    bool rotateOn_ = false;
};

}  // namespace gestures
