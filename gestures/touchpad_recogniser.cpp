// SPDX-License-Identifier: MIT
#include "gestures/touchpad_recogniser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gestures/touch_thresholds.h"

namespace gestures {
namespace {

bool usable(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::abs(v.x) <= kMaxCoordinate &&
           std::abs(v.y) <= kMaxCoordinate;
}

}  // namespace

std::vector<InteractiveGestureEvent> TouchpadRecogniser::begin(Vec2 pointer) {
    std::vector<InteractiveGestureEvent> out;
    if (pair.active()) {
        pair.end(out);
    }
    centre = Vec2{0, 0};
    scale = 1;
    pair.start(centre, kTouchpadPairDistance);
    if (usable(pointer)) {
        pair.track(centre, kTouchpadPairDistance, 0, pointer, enabledSet, out);
    }
    return out;
}

std::vector<InteractiveGestureEvent> TouchpadRecogniser::step(Vec2 newCentre, double newScale,
                                                              double turn, Vec2 pointer) {
    std::vector<InteractiveGestureEvent> out;
    // A scale at or below 0 would be fingers on top of each other or crossed: they touch.
    const double distance = kTouchpadPairDistance * std::max(newScale, 0.0);
    // Fingers further apart than any screen, or turned by more than half a turn between two
    // reports, are no reading of a hand: such steps go like those with NaN.
    if (!pair.active() || !usable(newCentre) || !(distance <= kMaxCoordinate) ||
        !(std::abs(turn) <= std::numbers::pi) || !usable(pointer)) {
        return out;
    }
    centre = newCentre;
    scale = newScale;
    pair.track(centre, distance, turn, pointer, enabledSet, out);
    return out;
}

std::vector<InteractiveGestureEvent> TouchpadRecogniser::zoom(double scaleStep, Vec2 pointer) {
    return step(centre, scale + scaleStep, 0, pointer);
}

std::vector<InteractiveGestureEvent> TouchpadRecogniser::rotate(double radians, Vec2 pointer) {
    return step(centre, scale, radians, pointer);
}

std::vector<InteractiveGestureEvent> TouchpadRecogniser::pan(Vec2 delta, Vec2 pointer) {
    return step(centre + delta, scale, 0, pointer);
}

std::vector<InteractiveGestureEvent> TouchpadRecogniser::end(Vec2 pointer) {
    std::vector<InteractiveGestureEvent> out;
    if (!pair.active()) {
        return out;
    }
    if (usable(pointer)) {
        pair.track(centre, kTouchpadPairDistance * std::max(scale, 0.0), 0, pointer, enabledSet,
                   out);
    }
    pair.end(out);
    return out;
}

}  // namespace gestures
