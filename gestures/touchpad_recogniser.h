// SPDX-License-Identifier: MIT
// Turns a touchpad's gestures, as the platform reports them (a pinch's steps of scale, turn and
// travel between a begin and an end; a swipe's travel), into the interactive gesture events a
// touch screen gives: zoom, pan and rotate. A touchpad has no two-finger tap (it is a right
// click there) and no press-and-tap.
#pragma once

#include <vector>

#include "gestures/interactive_gesture.h"
#include "gestures/pair_gestures.h"
#include "gestures/vec2.h"

namespace gestures {

// A touchpad reports a pinch's scale relative to where the fingers were when it began, not the
// fingers themselves. The thresholds are written for fingers on a screen, so the pinch is
// followed as a pair of fingers this far apart at the start: about 40 mm, a usual spread of two
// fingers on a touchpad, in the thresholds' pixels (96 dpi). Zoom then begins once the scale
// has changed by kZoomStartDistance / kTouchpadPairDistance (0.13), rotate once the pinch has
// turned about 0.2 radians.
inline constexpr double kTouchpadPairDistance = 150;

// One recogniser per control. Every step carries the pointer, in the control's client pixels:
// the gesture's events are placed there (on a touchpad the fingers are not on the screen).
// Steps that come without a begin are ignored, and so are steps with values that are not finite,
// a scale that puts the fingers further apart than kMaxCoordinate, or a turn of more than half a
// turn.
class TouchpadRecogniser {
public:
    explicit TouchpadRecogniser(InteractiveGestureSet enabled = InteractiveGestureSet::all())
        : enabledSet(enabled) {}

    // Which gestures are raised from now on. A gesture that has begun still gets its end.
    void setEnabled(InteractiveGestureSet enabled) noexcept { enabledSet = enabled; }

    // Fingers landed for a pinch or a swipe. One whose end never came (the pointer left for
    // another window, the device went away) is ended first, so it cannot hold up this one.
    [[nodiscard]] std::vector<InteractiveGestureEvent> begin(Vec2 pointer);
    // The fingers spread (positive) or closed by `scaleStep`: the scale, 1 at the begin, is the
    // sum of the steps.
    [[nodiscard]] std::vector<InteractiveGestureEvent> zoom(double scaleStep, Vec2 pointer);
    // The line between the fingers turned by `radians`, counter-clockwise on screen positive.
    [[nodiscard]] std::vector<InteractiveGestureEvent> rotate(double radians, Vec2 pointer);
    // The point between the fingers travelled by `delta` pixels, y growing downwards.
    [[nodiscard]] std::vector<InteractiveGestureEvent> pan(Vec2 delta, Vec2 pointer);
    // The fingers lifted (or the platform cancelled the gesture): every gesture that has begun
    // gets its kGestureEnd.
    [[nodiscard]] std::vector<InteractiveGestureEvent> end(Vec2 pointer);

    [[nodiscard]] bool active() const noexcept { return pair.active(); }

private:
    std::vector<InteractiveGestureEvent> step(Vec2 centre, double scale, double turn, Vec2 pointer);

    InteractiveGestureSet enabledSet;
    PairGestures pair;
    Vec2 centre{};     // where the pair's centre has travelled, from 0 at the begin
    double scale = 1;  // the fingers' distance relative to the begin
};

}  // namespace gestures
