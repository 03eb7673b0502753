// SPDX-License-Identifier: MIT
#include "gestures/pair_gestures.h"

#include <cmath>

#include "gestures/touch_thresholds.h"

namespace gestures {

// Base and current values start equal, so the thresholds in track() measure from this point.
// Clearing turned_ and the three flags keeps an earlier pair from leaking into this one.
void PairGestures::start(Vec2 centre, double distance) {
    active_ = true;
    moved_ = false;
    centre_ = baseCentre_ = centre;
    distance_ = baseDistance_ = distance;
    turned_ = 0;
    location_ = centre;
    zoomOn_ = panOn_ = rotateOn_ = false;
}

// Built from the stored state, so track() must store the new values before it raises anything.
InteractiveGestureEvent PairGestures::event(InteractiveGesture g, GestureFlags flags) const {
    InteractiveGestureEvent e;
    e.id = interactiveGestureId(g);
    e.location = location_;
    e.flags = flags;
    if (g == InteractiveGesture::Rotate) {
        e.angle = turned_;
    } else {
        e.distance = distance_;
    }
    return e;
}

void PairGestures::track(Vec2 centre, double distance, double turnStep, Vec2 location,
                         InteractiveGestureSet enabled, std::vector<InteractiveGestureEvent>& out) {
    if (!active_) {
        return;
    }
    // Compared before the stored values are overwritten below. turnStep is already a difference,
    // so it is tested against zero.
    const bool changed = centre != centre_ || distance != distance_ || turnStep != 0;
    turned_ += turnStep;
    centre_ = centre;
    distance_ = distance;
    location_ = location;

    // A begun gesture stays on even if the fingers return below its threshold, and `enabled` is
    // consulted only at its beginning. The call that begins it sends no separate update.
    auto step = [&](InteractiveGesture g, bool& on, bool passed) {
        if (on) {
            if (changed) {
                out.push_back(event(g, 0));
            }
        } else if (passed) {
            // Past a threshold the fingers are making a gesture, raised or not: no tap then,
            // so that switching one gesture off never brings another in.
            moved_ = true;
            if (enabled.contains(g)) {
                on = true;
                out.push_back(event(g, kGestureBegin));
            }
        }
    };
    step(InteractiveGesture::Zoom, zoomOn_,
         std::abs(distance_ - baseDistance_) >= kZoomStartDistance);
    step(InteractiveGesture::Pan, panOn_,
         std::hypot(centre_.x - baseCentre_.x, centre_.y - baseCentre_.y) >= kPanStartDistance);
    // Half the distance is the radius each finger turns on, so this is an arc in pixels: 0.2
    // radians at distance 100 gives 10, at distance 200 gives 20. Fingers close together must turn
    // further.
    step(InteractiveGesture::Rotate, rotateOn_,
         std::abs(turned_) * distance_ / 2 >= kRotateStartArc);
}

// The end events repeat the values of the last track(). moved_ is left as it is, so it can still
// be read afterwards; a second call adds nothing.
void PairGestures::end(std::vector<InteractiveGestureEvent>& out) {
    if (zoomOn_) {
        out.push_back(event(InteractiveGesture::Zoom, kGestureEnd));
    }
    if (panOn_) {
        out.push_back(event(InteractiveGesture::Pan, kGestureEnd));
    }
    if (rotateOn_) {
        out.push_back(event(InteractiveGesture::Rotate, kGestureEnd));
    }
    zoomOn_ = panOn_ = rotateOn_ = false;
    active_ = false;
}

}  // namespace gestures
