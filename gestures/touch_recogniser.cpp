// SPDX-License-Identifier: MIT
#include "gestures/touch_recogniser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gestures {
namespace {

// Follows contacts from press to lift and turns frames into gesture events. update() applies the
// points to the finger list, lifts contacts the frame leaves out, feeds the pair's centre,
// distance and turn to PairGestures, and only then erases lifted fingers, checks for a two-finger
// tap and starts the next pair. The order matters: pair tracking and the press-and-tap check still
// read fingers lifted in this frame, while the two-finger tap uses records that outlive them.
bool usable(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && std::abs(x) <= kMaxCoordinate &&
           std::abs(y) <= kMaxCoordinate;
}

// Screen y points down, so the y difference is negated to make counter-clockwise positive.
double screenAngle(double ax, double ay, double bx, double by) {
    return std::atan2(-(by - ay), bx - ax);
}

// Brings an angle difference into (-pi, pi], so that the total keeps counting across +-pi.
double wrap(double a) {
    // Both angles come from atan2, so one correction is enough: going from 170 to -170 degrees
    // gives -340, which becomes a turn of +20.
    constexpr double pi = std::numbers::pi;
    while (a > pi) {
        a -= 2 * pi;
    }
    while (a <= -pi) {
        a += 2 * pi;
    }
    return a;
}

}  // namespace

TouchRecogniser::TouchRecogniser(InteractiveGestureSet enabled) : enabledSet(enabled) {
    fingers.reserve(kMaxFingers);
}

double TouchRecogniser::frameTime(double timeMs) {
    // The first finite time is taken whatever its value; until one arrives, frames count as time
    // 0.
    if (std::isfinite(timeMs) && (!haveTime || timeMs >= lastTime)) {
        lastTime = timeMs;
        haveTime = true;
    }
    return lastTime;
}

TouchRecogniser::Finger* TouchRecogniser::findDown(int id) {
    // After an id is reused within a frame, the list holds the lifted contact and the new one
    // under the same id; the released test picks the live one.
    auto it = std::find_if(fingers.begin(), fingers.end(),
                           [id](const Finger& f) { return f.id == id && !f.released; });
    return it == fingers.end() ? nullptr : &*it;
}

TouchRecogniser::Finger* TouchRecogniser::findOrder(std::uint64_t order) {
    // Lifted fingers are found too, since the pair needs their last positions in the frame where
    // it ends.
    auto it = std::find_if(fingers.begin(), fingers.end(),
                           [order](const Finger& f) { return f.order == order; });
    return it == fingers.end() ? nullptr : &*it;
}

void TouchRecogniser::press(const TouchPoint& p, double t) {
    if (Finger* old = findDown(p.id)) {
        // The platform reused the id: the old contact lifted without our seeing it.
        lift(*old, t);
    }
    // A finger turned away here is never stored, so its later moves and release are ignored as
    // strays.
    if (fingers.size() >= kMaxFingers) {
        return;
    }
    if (kind == TouchSequenceKind::None) {
        kind = TouchSequenceKind::OneFinger;
        fingersInSequence = 0;
        pairMovedInSequence = false;
    }
    Finger f;
    f.id = p.id;
    f.order = nextOrder++;
    f.x = f.pressX = p.x;
    f.y = f.pressY = p.y;
    f.pressTime = t;
    f.seen = true;
    // Later fingers keep tapSlot -1, so their lifts leave these two records alone.
    if (fingersInSequence < 2) {
        f.tapSlot = fingersInSequence;
        firstTwo[fingersInSequence] = TapRecord{p.x, p.y, t, t, false};
    }
    ++fingersInSequence;
    fingers.push_back(f);
}

void TouchRecogniser::moveTo(Finger& f, double x, double y) {
    f.x = x;
    f.y = y;
    // The flag is never cleared, so a finger that strays and comes back to its press point still
    // counts as moved.
    if (std::hypot(x - f.pressX, y - f.pressY) > kTouchSlop) {
        f.moved = true;
    }
}

void TouchRecogniser::lift(Finger& f, double t) {
    f.released = true;
    f.seen = true;
    f.releaseTime = t;
    if (f.tapSlot >= 0) {
        firstTwo[f.tapSlot].releaseTime = t;
        firstTwo[f.tapSlot].moved = f.moved;
    }
}

TouchFrameResult TouchRecogniser::update(double timeMs, std::span<const TouchPoint> points) {
    const double t = frameTime(timeMs);
    TouchFrameResult result;

    for (Finger& f : fingers) {
        f.seen = false;
    }
    for (const TouchPoint& p : points) {
        const bool good = usable(p.x, p.y);
        if (p.state == TouchState::Pressed) {
            // A press with unusable coordinates starts no contact. If its id was already down,
            // that contact stays unseen and is lifted below.
            if (good) {
                press(p, t);
            }
            continue;
        }
        Finger* f = findDown(p.id);
        if (f == nullptr) {
            continue;  // a finger counts from its press; strays are ignored
        }
        f->seen = true;
        if (good) {
            moveTo(*f, p.x, p.y);
        }
        if (p.state == TouchState::Released) {
            lift(*f, t);
        }
    }
    for (Finger& f : fingers) {
        if (!f.seen && !f.released) {
            lift(f, t);
        }
    }
    if (fingers.size() >= 2) {
        kind = TouchSequenceKind::MultiTouch;
    }

    if (pair.active()) {
        const Finger* a = findOrder(pairFirst);
        const Finger* b = findOrder(pairSecond);
        if (a != nullptr && b != nullptr) {
            const Vec2 centre{a->x / 2 + b->x / 2, a->y / 2 + b->y / 2};
            const double raw = screenAngle(a->x, a->y, b->x, b->y);
            const double turn = wrap(raw - lastRawAngle);
            lastRawAngle = raw;
            pair.track(centre, std::hypot(b->x - a->x, b->y - a->y), turn, centre, enabledSet,
                       result.events);
            // Kept outside the pair because the two-finger tap is checked after the pair has
            // ended, and a sequence can go through several pairs.
            pairMovedInSequence = pairMovedInSequence || pair.moved();
            if (a->released || b->released) {
                // Only the later finger of the pair can be the tap, and a third finger rules it
                // out. This runs before pair.end(), so the tap event precedes any end events.
                if (!a->released && fingers.size() == 2) {
                    checkPressAndTap(*a, *b, result.events);
                }
                pair.end(result.events);
            }
        } else {
            pair.end(result.events);  // cannot happen: pair fingers leave only after its end
        }
    }

    std::erase_if(fingers, [](const Finger& f) { return f.released; });
    // Copied before kind is reset below, so the last frame still tells the caller which sequence
    // ended.
    result.sequence = kind;
    if (fingers.empty() && kind != TouchSequenceKind::None) {
        if (kind == TouchSequenceKind::MultiTouch) {
            checkTwoFingerTap(result.events);
        }
        result.sequenceEnded = true;
        kind = TouchSequenceKind::None;
    }
    // A pair started here is first tracked in the next frame, so its starting angle and distance
    // come from the fingers that remain.
    if (!pair.active() && fingers.size() >= 2) {
        startPair();
    }
    return result;
}

std::vector<InteractiveGestureEvent> TouchRecogniser::cancel() {
    std::vector<InteractiveGestureEvent> out;
    if (pair.active()) {
        pair.end(out);
    }
    // nextOrder and the last time are kept, so order numbers stay unique and time still cannot run
    // backwards.
    fingers.clear();
    kind = TouchSequenceKind::None;
    return out;
}

void TouchRecogniser::startPair() {
    // Fingers are kept in press order, so the first two are the two that landed first.
    const Finger& a = fingers[0];
    const Finger& b = fingers[1];
    pairFirst = a.order;
    pairSecond = b.order;
    lastRawAngle = screenAngle(a.x, a.y, b.x, b.y);
    pair.start(Vec2{a.x / 2 + b.x / 2, a.y / 2 + b.y / 2}, std::hypot(b.x - a.x, b.y - a.y));
}

void TouchRecogniser::checkPressAndTap(const Finger& held, const Finger& tap,
                                       std::vector<InteractiveGestureEvent>& out) const {
    if (!enabledSet.contains(InteractiveGesture::PressAndTap) || pair.moved() || held.moved ||
        tap.moved || tap.pressTime - held.pressTime < kTogetherWindow ||
        tap.releaseTime - tap.pressTime > kTapMaxDuration) {
        return;
    }
    InteractiveGestureEvent e;
    e.id = igiPressAndTap;
    e.location = Vec2{held.x, held.y};
    e.flags = kGestureBegin | kGestureEnd;
    // Relative to the held finger: held at (100, 200) with a tap at (160, 180) gives (60, -20).
    e.tapLocation = Vec2{tap.pressX - held.x, tap.pressY - held.y};
    out.push_back(e);
}

void TouchRecogniser::checkTwoFingerTap(std::vector<InteractiveGestureEvent>& out) const {
    const TapRecord& a = firstTwo[0];
    const TapRecord& b = firstTwo[1];
    // The duration runs from the first press to the later release: presses at 0 and 30 ms with
    // releases at 150 and 170 ms count as 170 ms, with gaps of 30 and 20 ms.
    if (!enabledSet.contains(InteractiveGesture::TwoFingerTap) || fingersInSequence != 2 ||
        pairMovedInSequence || a.moved || b.moved ||
        std::abs(b.pressTime - a.pressTime) > kTogetherWindow ||
        std::abs(b.releaseTime - a.releaseTime) > kTogetherWindow ||
        std::max(a.releaseTime, b.releaseTime) - a.pressTime > kTapMaxDuration) {
        return;
    }
    InteractiveGestureEvent e;
    e.id = igiTwoFingerTap;
    e.location = Vec2{a.pressX / 2 + b.pressX / 2, a.pressY / 2 + b.pressY / 2};
    e.flags = kGestureBegin | kGestureEnd;
    e.distance = std::hypot(b.pressX - a.pressX, b.pressY - a.pressY);
    out.push_back(e);
}

}  // namespace gestures
