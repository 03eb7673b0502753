// SPDX-License-Identifier: MIT
#include "gestures/touchpad_recogniser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "gestures/touch_recogniser.h"

namespace gestures {
namespace {

using Events = std::vector<InteractiveGestureEvent>;

// One step of a touchpad gesture as the platform reports it.
struct Step {
    // A step made from the kind alone, such as {Step::Begin}, keeps value 0 and a zero delta.
    enum Kind { Begin, Zoom, Rotate, Pan, End } kind;
    double value = 0;  // scale step, or radians counter-clockwise
    // Read for Pan alone. It is the third member, so a pan step has to fill value first, as in
    // {Step::Pan, 0, {0, -4}}.
    Vec2 delta{};
};

constexpr Vec2 kPointer{120, 45};

// Feeds the steps to r in order, all at one pointer, and joins what each call returns into one
// list. r is not reset, so a second play on the same recogniser carries on from whatever state the
// first one left.
Events play(TouchpadRecogniser& r, const std::vector<Step>& steps, Vec2 pointer = kPointer) {
    Events out;
    for (const Step& s : steps) {
        Events e;
        switch (s.kind) {
            case Step::Begin:
                e = r.begin(pointer);
                break;
            case Step::Zoom:
                e = r.zoom(s.value, pointer);
                break;
            case Step::Rotate:
                e = r.rotate(s.value, pointer);
                break;
            case Step::Pan:
                e = r.pan(s.delta, pointer);
                break;
            case Step::End:
                e = r.end(pointer);
                break;
        }
        out.insert(out.end(), e.begin(), e.end());
    }
    return out;
}

// Begin, `n` equal steps of one kind, end.
std::vector<Step> gesture(Step step, int n) {
    std::vector<Step> steps{{Step::Begin}};
    steps.insert(steps.end(), static_cast<std::size_t>(n), step);
    steps.push_back({Step::End});
    return steps;
}

// The ids that got a begin event. A set hides a repeated begin, so a test that cares about repeats
// has to look at the flags of each event as well.
std::set<GestureId> begun(const Events& events) {
    std::set<GestureId> ids;
    for (const InteractiveGestureEvent& e : events) {
        if ((e.flags & kGestureBegin) != 0) {
            ids.insert(e.id);
        }
    }
    return ids;
}

struct Case {
    std::string name;
    std::vector<Step> steps;
    std::set<GestureId> gestures;  // each begun once and ended once
    // Compared when a rotate end arrives; cases that raise no rotation leave it 0.
    double angle = 0;              // of the rotate end, radians
    // Zoom and pan share this field, so a case that ended both would need the same distance for
    // each.
    double distance = 0;           // of the zoom or pan end
};

class TouchpadGestures : public testing::TestWithParam<Case> {};

TEST_P(TouchpadGestures, beginUpdateAndEndAtThePointer) {
    const Case& c = GetParam();
    TouchpadRecogniser r;
    const Events events = play(r, c.steps);

    // Equality also fails on a gesture that was not expected, which is how the tiny cases with an
    // empty set are checked.
    EXPECT_EQ(begun(events), c.gestures);
    for (GestureId id : c.gestures) {
        std::vector<GestureFlags> flags;
        for (const InteractiveGestureEvent& e : events) {
            if (e.id == id) {
                flags.push_back(e.flags);
                EXPECT_EQ(e.location, kPointer);
            }
        }
        // Has to stop the test here, because front() and back() on an empty vector are undefined.
        // Two is the least a gesture can have: its begin and its end.
        ASSERT_GE(flags.size(), 2U) << id;
        EXPECT_EQ(flags.front(), kGestureBegin) << id;
        EXPECT_EQ(flags.back(), kGestureEnd) << id;
        // Everything between the first and last event must be a plain update, so a second begin or
        // an early end of the same gesture fails here.
        for (std::size_t i = 1; i + 1 < flags.size(); ++i) {
            EXPECT_EQ(flags[i], 0) << id;
        }
    }
    for (const InteractiveGestureEvent& e : events) {
        if (e.flags != kGestureEnd) {
            continue;
        }
        if (e.id == igiRotate) {
            // The angle is the whole turn, including the part made before the threshold was
            // passed: 8 steps of 0.05 end at 0.4, not at what was left after 0.2. The tolerance
            // absorbs rounding in the repeated sums.
            EXPECT_NEAR(e.angle, c.angle, 1e-9);
        } else {
            // The distance is the spacing of the imagined finger pair, not travel. Zoom steps add
            // up rather than multiply, so 6 steps of 0.05 give 150 * 1.3 = 195. The swipe travels
            // 40 but still expects 150, as a pan leaves the spacing unchanged.
            EXPECT_NEAR(e.distance, c.distance, 1e-9);
        }
    }
    EXPECT_FALSE(r.active());
}

// Thresholds as fingers kTouchpadPairDistance (150) apart: zoom at a scale change of 0.133,
// rotate at 0.2 radians, pan at 15 pixels of travel.
INSTANTIATE_TEST_SUITE_P(
    Steps, TouchpadGestures,
    testing::Values(
        Case{"pinchOut", gesture({Step::Zoom, 0.05}, 6), {igiZoom}, 0, 150 * 1.3},
        Case{"pinchIn", gesture({Step::Zoom, -0.05}, 8), {igiZoom}, 0, 150 * 0.6},
        Case{"rotateCounterClockwise", gesture({Step::Rotate, 0.05}, 8), {igiRotate}, 0.4, 0},
        Case{"rotateClockwise", gesture({Step::Rotate, -0.05}, 6), {igiRotate}, -0.3, 0},
        Case{"swipe", gesture({Step::Pan, 0, {0, -4}}, 10), {igiPan}, 0, 150},
        Case{"tinyPinch", gesture({Step::Zoom, 0.02}, 6), {}, 0, 0},
        Case{"tinyTurn", gesture({Step::Rotate, 0.03}, 6), {}, 0, 0},
        Case{"pinchThatTurnsALittle",
             {{Step::Begin},
              {Step::Zoom, 0.1},
              {Step::Rotate, 0.05},
              {Step::Zoom, 0.1},
              {Step::Rotate, 0.05},
              {Step::End}},
             {igiZoom},
             0,
             150 * 1.2},
        Case{"pinchThatTurnsALot",
             {{Step::Begin},
              {Step::Zoom, 0.1},
              {Step::Rotate, 0.15},
              {Step::Zoom, 0.1},
              {Step::Rotate, 0.15},
              {Step::End}},
             {igiZoom, igiRotate},
             0.3,
             150 * 1.2},
        Case{"endWithoutBegin", {{Step::Zoom, 0.5}, {Step::End}}, {}, 0, 0}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

// A pinch on a touch screen and the same pinch on a touchpad are told apart by one decision:
// the gestures each raises are the same, near every threshold.
TEST(TouchpadGestures, decidedAsOnATouchScreen) {
    struct Pinch {
        double scale;
        double turn;
    };
    // Values sit on both sides of the thresholds: scale 1.10 falls short of a 0.133 change while
    // 1.14 and 0.86 pass it, and a turn of 0.18 falls short of 0.2 while -0.22 passes.
    for (const Pinch& p :
         {Pinch{1.10, 0.0}, Pinch{1.14, 0.0}, Pinch{0.86, 0.0}, Pinch{1.0, 0.18}, Pinch{1.0, -0.22},
          Pinch{1.3, 0.15}, Pinch{1.3, 0.25}, Pinch{0.7, -0.3}}) {
        SCOPED_TRACE(testing::Message() << "scale " << p.scale << " turn " << p.turn);
        constexpr int kSteps = 10;
        TouchpadRecogniser pad;
        Events onPad = pad.begin(kPointer);
        TouchRecogniser screen;
        const Vec2 c{300, 300};
        // Two fingers on opposite sides of c with the fraction f of the pinch done. At scale 1.3
        // and f = 1, half is 97.5, so they are 195 apart.
        auto fingers = [&](double f, TouchState state) {
            const double half = kTouchpadPairDistance * (1 + (p.scale - 1) * f) / 2;
            const double a = p.turn * f;
            // The sine is negated because screen y grows downwards and a positive turn is
            // counter-clockwise.
            const Vec2 off{half * std::cos(a), -half * std::sin(a)};
            return std::vector<TouchPoint>{{0, c.x - off.x, c.y - off.y, state},
                                           {1, c.x + off.x, c.y + off.y, state}};
        };
        Events onScreen = screen.update(0, fingers(0, TouchState::Pressed)).events;
        for (int k = 1; k <= kSteps; ++k) {
            auto step = [&](const Events& e) { onPad.insert(onPad.end(), e.begin(), e.end()); };
            // Equal additive shares match the linear growth of the finger spacing, so both
            // recognisers have seen the same scale and turn after each k.
            step(pad.zoom((p.scale - 1) / kSteps, kPointer));
            step(pad.rotate(p.turn / kSteps, kPointer));
            const Events e =
                screen.update(10.0 * k, fingers(1.0 * k / kSteps, TouchState::Moved)).events;
            onScreen.insert(onScreen.end(), e.begin(), e.end());
        }
        // Neither side is ended or released, so what is compared is which gestures began, not
        // their order or their values.
        EXPECT_EQ(begun(onPad), begun(onScreen));
    }
}

TEST(TouchpadGestures, aGestureWhoseEndNeverCameEndsWhenTheNextBegins) {
    TouchpadRecogniser r;
    Events first = play(r, {{Step::Begin}, {Step::Zoom, 0.3}});
    ASSERT_EQ(begun(first), std::set<GestureId>{igiZoom});

    // The different pointer lets the last check tell the new gesture's location from the old
    // one's.
    const Events next = play(r, gesture({Step::Rotate, 0.1}, 4), Vec2{10, 20});
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front().id, igiZoom);
    EXPECT_EQ(next.front().flags, kGestureEnd);
    // The new gesture starts from nothing: no zoom carried over, its own rotation from 0.
    EXPECT_EQ(begun(next), std::set<GestureId>{igiRotate});
    EXPECT_NEAR(next.back().angle, 0.4, 1e-9);
    EXPECT_EQ(next.back().location, (Vec2{10, 20}));
}

TEST(TouchpadGestures, onlyEnabledGesturesAreRaised) {
    TouchpadRecogniser r({InteractiveGesture::Rotate});
    // The zoom of 0.4 and the pan of 40 are both well past their thresholds, so it is the enabled
    // set that keeps them out.
    const Events events = play(r, {{Step::Begin},
                                   {Step::Zoom, 0.4},
                                   {Step::Pan, 0, {40, 0}},
                                   {Step::Rotate, 0.5},
                                   {Step::End}});
    EXPECT_EQ(begun(events), std::set<GestureId>{igiRotate});
}

TEST(TouchpadGestures, valuesNoHandGivesAreIgnored) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    TouchpadRecogniser r;
    // 1e300 and 4 radians are finite, so a check for NaN and infinity alone would not drop them.
    // If the turn of 4 counted, a rotation would begin as well.
    Events events = play(r, {{Step::Begin},
                             {Step::Zoom, kNaN},
                             {Step::Rotate, kInf},
                             {Step::Pan, 0, {kNaN, 3}},
                             {Step::Zoom, 1e300},
                             {Step::Rotate, 4},
                             {Step::Zoom, 0.3},
                             {Step::End}});
    EXPECT_EQ(begun(events), std::set<GestureId>{igiZoom});
    // Exactly the 0.3 step remains in the total; any ignored value that leaked into the sum would
    // shift this or make it NaN.
    EXPECT_NEAR(events.back().distance, 150 * 1.3, 1e-9);

    // A step with a pointer nowhere is dropped whole, though its zoom would pass the threshold.
    (void)r.begin(kPointer);
    // The gesture was begun at a valid pointer, so the bad pointer of this one step is the reason
    // nothing is raised.
    EXPECT_TRUE(r.zoom(0.5, Vec2{kNaN, 0}).empty());
}

}  // namespace
}  // namespace gestures
