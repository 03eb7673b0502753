// SPDX-License-Identifier: MIT
// Turns the frames of a touch screen into interactive gesture events (zoom, pan, rotate,
// two-finger tap, press-and-tap), and tells a one-finger stroke from a multi-touch sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "gestures/interactive_gesture.h"
#include "gestures/pair_gestures.h"
#include "gestures/touch_point.h"
#include "gestures/touch_thresholds.h"

namespace gestures {

// What a touch sequence (from the first finger down to the last finger up) is.
enum class TouchSequenceKind : std::uint8_t {
    None,        // no finger is down
    OneFinger,   // only one finger so far: the caller draws it as a stroke
    MultiTouch,  // two fingers were down at once: no stroke, only interactive gestures
};

struct TouchFrameResult {
    std::vector<InteractiveGestureEvent> events;  // in the order they are to be raised
    // The kind of the sequence this frame belongs to. It starts as OneFinger and turns into
    // MultiTouch, for good, in the frame where a second finger is down with the first: the
    // caller then drops the stroke it has been drawing.
    TouchSequenceKind sequence = TouchSequenceKind::None;
    // The last finger lifted in this frame. With sequence == OneFinger the stroke is complete
    // and goes to the stroke recogniser.
    bool sequenceEnded = false;

    friend bool operator==(const TouchFrameResult&, const TouchFrameResult&) = default;
};

// Fingers followed at once; points beyond are ignored. Two hands, with room to spare.
inline constexpr std::size_t kMaxFingers = 20;

// One recogniser per control. Feed every touch frame of the control to update(), in order:
//   auto r = recogniser.update(ms, points);
//   while r.sequence is OneFinger, the one finger draws a stroke; if r.sequenceEnded too, the
//     stroke is complete;
//   once r.sequence is MultiTouch, drop any stroke begun in this sequence;
//   raise r.events in order (round location to whole pixels for the event record);
//   when the platform cancels the touches, raise the events of cancel().
// The recogniser keeps no clock: it sees time only through the frames.
//
// Zoom, pan and rotate come from the first two fingers down (the "pair", see PairGestures). Each
// begins on its own once its threshold is passed, so a pinch that turns raises zoom and rotate,
// each with one kGestureBegin and one kGestureEnd. They send an update in every frame in which the
// pair moved, and end in the frame where either finger of the pair lifts (or is cancelled). If two
// fingers are still down then, they form a new pair, measured from where they are.
//
// Two-finger tap: a sequence of exactly two fingers that land together, lift together, neither
// moving, all within kTapMaxDuration.
//
// Press-and-tap: one finger down and held; a second finger lands at least kTogetherWindow
// later, taps (kTapMaxDuration, no move) and lifts while the first stays down and still.
//
// Both taps are raised in the frame the tapping fingers lift, and neither once the pair has
// passed a zoom, pan or rotate threshold (enabled or not).
//
// Garbage is tolerated: points with non-finite or absurd coordinates are ignored (a release
// still lifts its finger, at its last good position); moves and releases of unknown ids are
// ignored; a press of an id already down lifts the old contact and starts a new one; a frame
// time that is not finite or goes back is taken as the last good time.
class TouchRecogniser {
public:
    explicit TouchRecogniser(InteractiveGestureSet enabled = InteractiveGestureSet::all());

    // Which gestures are raised from now on. A gesture that has begun still gets its end.
    void setEnabled(InteractiveGestureSet enabled) noexcept { enabledSet = enabled; }
    [[nodiscard]] InteractiveGestureSet enabled() const noexcept { return enabledSet; }

    // One frame: every finger that is down or lifted now, as the touch screen reports a frame,
    // all at timeMs (milliseconds from any fixed origin). A finger that was down and is missing
    // from the frame has lifted without a release being seen.
    [[nodiscard]] TouchFrameResult update(double timeMs, std::span<const TouchPoint> points);

    // The platform cancelled the touches: every gesture that has begun gets its kGestureEnd now,
    // and all fingers are forgotten. A one-finger stroke in progress is to be dropped by the
    // caller.
    [[nodiscard]] std::vector<InteractiveGestureEvent> cancel();

    // The kind of the sequence under way (None between sequences).
    [[nodiscard]] TouchSequenceKind sequence() const noexcept { return kind; }

private:
    struct Finger {
        int id = 0;
        std::uint64_t order = 0;  // unique per contact; ids can be reused, this cannot
        double x = 0;
        double y = 0;
        double pressX = 0;
        double pressY = 0;
        double pressTime = 0;
        double releaseTime = 0;
        int tapSlot = -1;  // index in the sequence's first two fingers, or -1
        bool moved = false;
        bool seen = false;
        bool released = false;
    };
    // What the two-finger tap needs of the first two fingers of a sequence after they lifted.
    struct TapRecord {
        double pressX = 0;
        double pressY = 0;
        double pressTime = 0;
        double releaseTime = 0;
        bool moved = false;
    };

    double frameTime(double timeMs);
    Finger* findDown(int id);
    Finger* findOrder(std::uint64_t order);
    void press(const TouchPoint& p, double t);
    static void moveTo(Finger& f, double x, double y);
    void lift(Finger& f, double t);
    void startPair();
    void checkPressAndTap(const Finger& held, const Finger& tap,
                          std::vector<InteractiveGestureEvent>& out) const;
    void checkTwoFingerTap(std::vector<InteractiveGestureEvent>& out) const;

    InteractiveGestureSet enabledSet;
    std::vector<Finger> fingers;  // down, or lifted in the frame being processed
    std::uint64_t nextOrder = 0;
    double lastTime = 0;
    bool haveTime = false;

    TouchSequenceKind kind = TouchSequenceKind::None;
    int fingersInSequence = 0;
    bool pairMovedInSequence = false;  // some pair passed a zoom, pan or rotate threshold
    TapRecord firstTwo[2];

    // The pair and its gestures.
    PairGestures pair;
    std::uint64_t pairFirst = 0;
    std::uint64_t pairSecond = 0;
    double lastRawAngle = 0;
};

}  // namespace gestures
