// SPDX-License-Identifier: MIT
#include "gestures/touch_recogniser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace gestures {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

struct Frame {
    double t = 0;
    std::vector<TouchPoint> points;
};
using Trace = std::vector<Frame>;
using Events = std::vector<InteractiveGestureEvent>;

struct Played {
    Events events;
    std::vector<TouchFrameResult> frames;
};

Played play(const Trace& trace, InteractiveGestureSet enabled = InteractiveGestureSet::all()) {
    TouchRecogniser recogniser(enabled);
    Played out;
    for (const Frame& f : trace) {
        out.frames.push_back(recogniser.update(f.t, f.points));
        const auto& ev = out.frames.back().events;
        out.events.insert(out.events.end(), ev.begin(), ev.end());
    }
    return out;
}

// Builds a trace frame by frame; every finger that is down is named in every frame, as a touch
// screen reports them.
class TraceBuilder {
public:
    // Fingers given to press() land in the next frame, at time t.
    TraceBuilder& at(double time) {
        t = time;
        return *this;
    }
    TraceBuilder& press(int id, Vec2 p) {
        pending[id] = {p, TouchState::Pressed};
        return *this;
    }
    TraceBuilder& move(int id, Vec2 p) {
        pending[id] = {p, TouchState::Moved};
        return *this;
    }
    TraceBuilder& release(int id) {
        pending[id] = {down.at(id), TouchState::Released};
        return *this;
    }
    // Closes the frame: fingers not mentioned are reported stationary.
    TraceBuilder& frame() {
        Frame f{t, {}};
        for (const auto& [id, p] : down) {
            if (!pending.contains(id)) {
                f.points.push_back({id, p.x, p.y, TouchState::Stationary});
            }
        }
        for (const auto& [id, change] : pending) {
            f.points.push_back({id, change.first.x, change.first.y, change.second});
            if (change.second == TouchState::Released) {
                down.erase(id);
            } else {
                down[id] = change.first;
            }
        }
        pending.clear();
        trace.push_back(std::move(f));
        return *this;
    }
    [[nodiscard]] Trace build() const { return trace; }

private:
    double t = 0;
    std::map<int, Vec2> down;
    std::map<int, std::pair<Vec2, TouchState>> pending;
    Trace trace;
};

// Two fingers land at path(0), move along path over `duration` ms in `steps` frames, and lift
// 10 ms after the last move.
Trace twoFingerPath(const std::function<std::pair<Vec2, Vec2>(double)>& path, double duration = 400,
                    int steps = 20) {
    TraceBuilder b;
    auto [a0, b0] = path(0);
    b.at(0).press(0, a0).press(1, b0).frame();
    for (int i = 1; i <= steps; ++i) {
        const double s = static_cast<double>(i) / steps;
        auto [a, bb] = path(s);
        b.at(duration * s).move(0, a).move(1, bb).frame();
    }
    b.at(duration + 10).release(0).release(1).frame();
    return b.build();
}

// Fingers on a horizontal line through `c`, `from` then `to` apart.
Trace pinch(Vec2 c, double from, double to) {
    return twoFingerPath([=](double s) {
        const double half = (from + (to - from) * s) / 2;
        return std::pair{Vec2{c.x - half, c.y}, Vec2{c.x + half, c.y}};
    });
}

// Fingers 120 px apart, their centre going from `c` by `offset`.
Trace pan(Vec2 c, Vec2 offset) {
    return twoFingerPath([=](double s) {
        const Vec2 m = lerp(c, {c.x + offset.x, c.y + offset.y}, s);
        return std::pair{Vec2{m.x - 60, m.y}, Vec2{m.x + 60, m.y}};
    });
}

// Fingers on a circle around `c`, the second finger starting to the right and turning by
// `turn` radians counter-clockwise on screen (y down), the distance going from `from` to `to`.
Trace rotate(Vec2 c, double turn, double from = 200, double to = 200) {
    return twoFingerPath([=](double s) {
        const double a = turn * s;
        const double r = (from + (to - from) * s) / 2;
        return std::pair{Vec2{c.x - r * std::cos(a), c.y + r * std::sin(a)},
                         Vec2{c.x + r * std::cos(a), c.y - r * std::sin(a)}};
    });
}

// Both fingers land, wobble by `wobble` px and lift `hold` ms later; the second finger lands
// `lag` ms after the first and lifts `releaseLag` ms after it.
Trace twoFingerTap(Vec2 a, Vec2 b, double hold, double lag = 20, double releaseLag = 15,
                   double wobble = 0) {
    TraceBuilder t;
    t.at(0).press(0, a).frame();
    t.at(lag).press(1, b).frame();
    t.at((lag + hold) / 2)
        .move(0, {a.x + wobble, a.y - wobble})
        .move(1, {b.x - wobble, b.y})
        .frame();
    t.at(hold).release(0).frame();
    t.at(hold + releaseLag).release(1).frame();
    return t.build();
}

// Finger 0 lands at `held` and stays; finger 1 lands at `tap` `lag` ms later, lifts `tapTime`
// ms after that; finger 0 lifts 300 ms after the tap.
Trace pressAndTap(Vec2 held, Vec2 tap, double lag, double tapTime) {
    TraceBuilder t;
    t.at(0).press(0, held).frame();
    t.at(lag / 2).frame();
    t.at(lag).press(1, tap).frame();
    t.at(lag + tapTime / 2).frame();
    t.at(lag + tapTime).release(1).frame();
    t.at(lag + tapTime + 300).release(0).frame();
    return t.build();
}

// A press-and-tap whose held finger slides down by `held` px and whose tapping finger slides
// left by `tap` px, each within the pair's thresholds.
Trace pressAndTapSliding(double held, double tap) {
    TraceBuilder t;
    t.at(0).press(0, {200, 200}).frame();
    t.at(200).press(1, {260, 180}).frame();
    t.at(260).move(0, {200, 200 + held}).move(1, {260 - tap, 180}).frame();
    t.at(320).release(1).frame();
    t.at(600).release(0).frame();
    return t.build();
}

// Each finger stays within the slop, yet the distance grows by a zoom's threshold.
Trace pressAndTapSpreading() {
    TraceBuilder t;
    t.at(0).press(0, {200, 200}).frame();
    t.at(200).press(1, {260, 200}).frame();
    t.at(260).move(0, {190, 200}).move(1, {270, 200}).frame();
    t.at(320).release(1).frame();
    t.at(600).release(0).frame();
    return t.build();
}

Trace oneFingerStroke() {
    TraceBuilder t;
    t.at(0).press(7, {100, 100}).frame();
    for (int i = 1; i <= 30; ++i) {
        t.at(10.0 * i).move(7, {100 + 8.0 * i, 100 + 3.0 * (i % 5)}).frame();
    }
    t.at(320).release(7).frame();
    return t.build();
}

// Two fingers resting for two seconds, their reported centres wandering by up to 4 px.
Trace restingFingers() {
    TraceBuilder t;
    t.at(0).press(0, {300, 300}).press(1, {420, 310}).frame();
    for (int i = 1; i <= 100; ++i) {
        const double w = 4 * std::sin(i * 0.7);
        const double v = 4 * std::cos(i * 1.3);
        t.at(20.0 * i).move(0, {300 + w, 300 + v}).move(1, {420 - v, 310 + w}).frame();
    }
    t.at(2010).release(0).release(1).frame();
    return t.build();
}

Trace threeFingerTap() {
    TraceBuilder t;
    t.at(0).press(0, {100, 100}).press(1, {160, 100}).press(2, {220, 100}).frame();
    t.at(120).release(0).release(1).release(2).frame();
    return t.build();
}

// What the last event of one gesture must carry; absent fields are not checked.
struct Expected {
    GestureId id = 0;
    Vec2 location{};
    std::optional<double> distance;
    std::optional<double> angle;
    std::optional<Vec2> tapLocation;
};

struct TraceCase {
    std::string name;
    Trace trace;
    std::vector<Expected> gestures;  // in the order of their first events
};

std::ostream& operator<<(std::ostream& os, const TraceCase& c) {
    return os << c.name;
}

Events only(const Events& events, GestureId id) {
    Events out;
    std::copy_if(events.begin(), events.end(), std::back_inserter(out),
                 [id](const InteractiveGestureEvent& e) { return e.id == id; });
    return out;
}

std::vector<GestureId> idsInOrder(const Events& events) {
    std::vector<GestureId> ids;
    for (const auto& e : events) {
        if (std::find(ids.begin(), ids.end(), e.id) == ids.end()) {
            ids.push_back(e.id);
        }
    }
    return ids;
}

// Every gesture that begins ends exactly once, nothing arrives outside begin..end, and the
// two taps are single events carrying both flags. Checks a whole run ending with no finger down.
void expectWellFormed(const Events& events) {
    std::map<GestureId, bool> open;
    for (const auto& e : events) {
        SCOPED_TRACE(testing::Message() << "gesture " << e.id << " flags " << int{e.flags});
        EXPECT_EQ(e.flags & kGestureInertia, 0);
        if (e.id == igiTwoFingerTap || e.id == igiPressAndTap) {
            EXPECT_EQ(e.flags, kGestureBegin | kGestureEnd);
            continue;
        }
        ASSERT_TRUE(e.id == igiZoom || e.id == igiPan || e.id == igiRotate);
        EXPECT_NE(e.flags, kGestureBegin | kGestureEnd);
        if (e.flags & kGestureBegin) {
            EXPECT_FALSE(open[e.id]) << "begun twice";
            open[e.id] = true;
        } else {
            EXPECT_TRUE(open[e.id]) << "event outside begin..end";
            if (e.flags & kGestureEnd) {
                open[e.id] = false;
            }
        }
    }
    for (const auto& [id, isOpen] : open) {
        EXPECT_FALSE(isOpen) << "gesture " << id << " never ended";
    }
}

std::vector<TraceCase> traceCases() {
    const Vec2 c{400, 300};
    return {
        {"PinchOut", pinch(c, 100, 300), {{igiZoom, c, 300, std::nullopt, std::nullopt}}},
        {"PinchIn", pinch(c, 300, 100), {{igiZoom, c, 100, std::nullopt, std::nullopt}}},
        {"PanRight", pan(c, {150, 0}), {{igiPan, {550, 300}, 120, std::nullopt, std::nullopt}}},
        {"PanLeft", pan(c, {-150, 0}), {{igiPan, {250, 300}, 120, std::nullopt, std::nullopt}}},
        {"PanUp", pan(c, {0, -150}), {{igiPan, {400, 150}, 120, std::nullopt, std::nullopt}}},
        {"PanDown", pan(c, {0, 150}), {{igiPan, {400, 450}, 120, std::nullopt, std::nullopt}}},
        {"PanDiagonal", pan(c, {-40, 40}), {{igiPan, {360, 340}, 120, std::nullopt, std::nullopt}}},
        {"RotateCounterClockwise90",
         rotate(c, 90 * kDegree),
         {{igiRotate, c, std::nullopt, 90 * kDegree, std::nullopt}}},
        {"RotateClockwise45",
         rotate(c, -45 * kDegree),
         {{igiRotate, c, std::nullopt, -45 * kDegree, std::nullopt}}},
        // Past a half turn the angle keeps counting instead of jumping to the other sign.
        {"RotateCounterClockwise270",
         rotate(c, 270 * kDegree, 200, 200),
         {{igiRotate, c, std::nullopt, 270 * kDegree, std::nullopt}}},
        {"ZoomAndRotateTogether",
         rotate(c, 60 * kDegree, 150, 300),
         {{igiZoom, c, 300, std::nullopt, std::nullopt},
          {igiRotate, c, std::nullopt, 60 * kDegree, std::nullopt}}},
        {"TwoFingerTap",
         twoFingerTap({300, 200}, {380, 260}, 150),
         {{igiTwoFingerTap, {340, 230}, 100, std::nullopt, std::nullopt}}},
        {"TwoFingerTapWithWobble",
         twoFingerTap({300, 200}, {380, 260}, 150, 40, 60, 5),
         {{igiTwoFingerTap, {340, 230}, 100, std::nullopt, std::nullopt}}},
        {"PressAndTap",
         pressAndTap({200, 200}, {260, 180}, 400, 120),
         {{igiPressAndTap, {200, 200}, std::nullopt, std::nullopt, Vec2{60, -20}}}},
        // Each finger stays within the slop, yet the distance grows by a zoom's threshold.
        {"TwoFingerTapThatSpreads",
         twoFingerPath(
             [](double s) {
                 return std::pair{Vec2{350 - 10 * s, 300}, Vec2{450 + 10 * s, 300}};
             },
             100, 4),
         {{igiZoom, {400, 300}, 120, std::nullopt, std::nullopt}}},
        {"OneFingerStroke", oneFingerStroke(), {}},
        {"TwoFingerTapThatSlides", twoFingerTap({300, 200}, {380, 260}, 150, 40, 60, 12), {}},
        {"PressAndTapThatSpreads",
         pressAndTapSpreading(),
         {{igiZoom, {230, 200}, 80, std::nullopt, std::nullopt}}},
        {"PressAndTapWhileHeldFingerSlides", pressAndTapSliding(14, 0), {}},
        {"PressAndTapWithTapThatSlides", pressAndTapSliding(0, 14), {}},
        {"RestingFingers", restingFingers(), {}},
        {"SlowTwoFingerTap", twoFingerTap({300, 200}, {380, 260}, 600), {}},
        {"TwoFingersLandingApart", twoFingerTap({300, 200}, {380, 260}, 250, 180), {}},
        {"TwoFingersLiftingApart", twoFingerTap({300, 200}, {380, 260}, 100, 20, 200), {}},
        {"ThreeFingerTap", threeFingerTap(), {}},
        {"SlowPressAndTap", pressAndTap({200, 200}, {260, 180}, 400, 700), {}},
        // The second finger lands with the first: a two-finger tap attempt, not a press-and-tap.
        {"PressAndTapWithoutHold", pressAndTap({200, 200}, {260, 180}, 30, 120), {}},
    };
}

class TraceTest : public testing::TestWithParam<TraceCase> {};

TEST_P(TraceTest, raisesExactlyTheExpectedGestures) {
    const TraceCase& c = GetParam();
    const Events events = play(c.trace).events;
    std::vector<GestureId> expectedIds;
    for (const auto& g : c.gestures) {
        expectedIds.push_back(g.id);
    }
    EXPECT_EQ(idsInOrder(events), expectedIds);
    expectWellFormed(events);

    for (const Expected& g : c.gestures) {
        const Events mine = only(events, g.id);
        ASSERT_FALSE(mine.empty());
        SCOPED_TRACE(testing::Message() << "gesture " << g.id);
        EXPECT_TRUE(mine.front().flags & kGestureBegin);
        EXPECT_TRUE(mine.back().flags & kGestureEnd);
        const InteractiveGestureEvent& last = mine.back();
        EXPECT_NEAR(last.location.x, g.location.x, 0.5);
        EXPECT_NEAR(last.location.y, g.location.y, 0.5);
        EXPECT_NEAR(last.distance, g.distance.value_or(0), 0.5);
        if (g.angle) {
            EXPECT_NEAR(last.angle, *g.angle, 2 * kDegree);
        } else {
            EXPECT_EQ(last.angle, 0);
        }
        const Vec2 tap = g.tapLocation.value_or(Vec2{});
        EXPECT_NEAR(last.tapLocation.x, tap.x, 0.5);
        EXPECT_NEAR(last.tapLocation.y, tap.y, 0.5);
        EXPECT_EQ(last.inertiaVector, Vec2{});
    }
}

// A gesture that is switched off disappears and leaves the others exactly as they were.
TEST_P(TraceTest, disabledGesturesAreNotRaised) {
    const TraceCase& c = GetParam();
    const Events all = play(c.trace).events;
    EXPECT_TRUE(play(c.trace, InteractiveGestureSet{}).events.empty());
    for (int g = 0; g < 5; ++g) {
        const auto gesture = static_cast<InteractiveGesture>(g);
        InteractiveGestureSet enabled = InteractiveGestureSet::all();
        enabled.erase(gesture);
        Events expected = all;
        std::erase_if(expected, [&](const InteractiveGestureEvent& e) {
            return e.id == interactiveGestureId(gesture);
        });
        EXPECT_EQ(play(c.trace, enabled).events, expected) << "without gesture " << g;
    }
}

INSTANTIATE_TEST_SUITE_P(Traces, TraceTest, testing::ValuesIn(traceCases()),
                         [](const auto& row) { return row.param.name; });

// The events in between follow the fingers: a pinch out only ever grows, a pan only moves on.
TEST(TouchRecogniserTest, updatesFollowTheFingers) {
    const Events zoom = only(play(pinch({400, 300}, 100, 300)).events, igiZoom);
    ASSERT_GE(zoom.size(), 10U);
    EXPECT_GE(zoom.front().distance, 100 + kZoomStartDistance);
    for (std::size_t i = 1; i < zoom.size(); ++i) {
        EXPECT_GE(zoom[i].distance, zoom[i - 1].distance);
    }

    const Events panned = only(play(pan({400, 300}, {0, -150})).events, igiPan);
    ASSERT_GE(panned.size(), 10U);
    EXPECT_LE(panned.front().location.y, 300 - kPanStartDistance);
    for (std::size_t i = 1; i < panned.size(); ++i) {
        EXPECT_LT(panned[i].location.y, panned[i - 1].location.y + 1e-9);
        EXPECT_DOUBLE_EQ(panned[i].location.x, 400);
    }
}

// Fingers that stop for a while send nothing until they move again.
TEST(TouchRecogniserTest, stillFingersSendNoUpdates) {
    TraceBuilder b;
    b.at(0).press(0, {300, 300}).press(1, {400, 300}).frame();
    b.at(10).move(1, {450, 300}).frame();  // zoom begins
    b.at(20).frame();
    b.at(30).frame();
    b.at(40).move(1, {460, 300}).frame();
    b.at(50).release(0).release(1).frame();
    const Played p = play(b.build());
    std::vector<std::size_t> eventsPerFrame;
    for (const auto& f : p.frames) {
        eventsPerFrame.push_back(f.events.size());
    }
    // begin, still, still, update, end (zoom and pan both: the centre moves by 30 px)
    EXPECT_EQ(eventsPerFrame, (std::vector<std::size_t>{0, 2, 0, 0, 2, 2}));
}

TEST(TouchRecogniserTest, rotationAngleGrowsWithTheTurn) {
    const Events turn = only(play(rotate({400, 300}, 90 * kDegree)).events, igiRotate);
    ASSERT_GE(turn.size(), 10U);
    EXPECT_GT(turn.front().angle, 0);
    EXPECT_LT(turn.front().angle, 20 * kDegree);  // begins early, not at the end of the turn
    for (std::size_t i = 1; i < turn.size(); ++i) {
        EXPECT_GE(turn[i].angle, turn[i - 1].angle);
    }
}

TEST(TouchRecogniserTest, tellsOneFingerStrokeFromMultiTouch) {
    const Played stroke = play(oneFingerStroke());
    for (std::size_t i = 0; i < stroke.frames.size(); ++i) {
        EXPECT_EQ(stroke.frames[i].sequence, TouchSequenceKind::OneFinger) << "frame " << i;
        EXPECT_EQ(stroke.frames[i].sequenceEnded, i + 1 == stroke.frames.size()) << "frame " << i;
    }

    // A second finger joining a stroke turns the sequence into multi-touch for good, also after
    // it lifts again.
    TraceBuilder b;
    b.at(0).press(0, {100, 100}).frame();
    b.at(10).move(0, {150, 100}).frame();
    b.at(20).press(1, {300, 300}).frame();
    b.at(30).release(1).frame();
    b.at(40).move(0, {200, 100}).frame();
    b.at(50).release(0).frame();
    b.at(60).press(2, {10, 10}).frame();
    const Played mixed = play(b.build());
    using K = TouchSequenceKind;
    std::vector<K> kinds;
    std::vector<bool> ended;
    for (const auto& f : mixed.frames) {
        kinds.push_back(f.sequence);
        ended.push_back(f.sequenceEnded);
    }
    EXPECT_EQ(kinds, (std::vector<K>{K::OneFinger, K::OneFinger, K::MultiTouch, K::MultiTouch,
                                     K::MultiTouch, K::MultiTouch, K::OneFinger}));
    EXPECT_EQ(ended, (std::vector<bool>{false, false, false, false, false, true, false}));
}

// A second pair forms when a finger of the first lifts and two remain; it starts afresh.
TEST(TouchRecogniserTest, newPairAfterAFingerLifts) {
    TraceBuilder b;
    b.at(0).press(0, {100, 300}).press(1, {300, 300}).press(2, {500, 300}).frame();
    for (int i = 1; i <= 10; ++i) {
        b.at(10.0 * i).move(1, {300 + 10.0 * i, 300}).frame();  // pair 0-1 spreads: zoom
    }
    b.at(200).release(0).frame();  // pair is now 1-2, 100 px apart
    for (int i = 1; i <= 10; ++i) {
        b.at(200 + 10.0 * i).move(2, {500 - 5.0 * i, 300}).frame();  // pair 1-2 closes by 50
    }
    b.at(400).release(1).release(2).frame();
    const Events zoom = only(play(b.build()).events, igiZoom);
    expectWellFormed(zoom);
    const auto begins = std::count_if(zoom.begin(), zoom.end(),
                                      [](const auto& e) { return (e.flags & kGestureBegin) != 0; });
    EXPECT_EQ(begins, 2);
    EXPECT_NEAR(zoom.back().distance, 50, 1e-9);
    EXPECT_NEAR(zoom.back().location.x, 425, 1e-9);
}

TEST(TouchRecogniserTest, cancelEndsOpenGesturesOnce) {
    const Trace trace = rotate({400, 300}, 60 * kDegree, 150, 300);
    TouchRecogniser r;
    Events events;
    for (std::size_t i = 0; i + 5 < trace.size(); ++i) {  // stop before the fingers lift
        const auto f = r.update(trace[i].t, trace[i].points);
        events.insert(events.end(), f.events.begin(), f.events.end());
    }
    const Events ended = r.cancel();
    ASSERT_EQ(ended.size(), 2U);
    EXPECT_EQ(ended[0].id, igiZoom);
    EXPECT_EQ(ended[1].id, igiRotate);
    EXPECT_EQ(ended[0].flags, kGestureEnd);
    EXPECT_EQ(ended[1].flags, kGestureEnd);
    EXPECT_EQ(r.sequence(), TouchSequenceKind::None);
    events.insert(events.end(), ended.begin(), ended.end());
    expectWellFormed(events);
    EXPECT_TRUE(r.cancel().empty());

    // The rest of the cancelled trace is strays now; a fresh pinch works as before.
    for (std::size_t i = trace.size() - 5; i < trace.size(); ++i) {
        EXPECT_TRUE(r.update(trace[i].t, trace[i].points).events.empty());
    }
    Events again;
    for (const Frame& f : pinch({400, 300}, 100, 300)) {
        const auto res = r.update(1000 + f.t, f.points);
        again.insert(again.end(), res.events.begin(), res.events.end());
    }
    EXPECT_EQ(idsInOrder(again), std::vector<GestureId>{igiZoom});
    expectWellFormed(again);
}

// A gesture that began still ends when it is switched off meanwhile.
TEST(TouchRecogniserTest, disablingMidGestureStillEnds) {
    const Trace trace = pinch({400, 300}, 100, 300);
    TouchRecogniser r;
    Events events;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        if (i == trace.size() / 2) {
            r.setEnabled({});
        }
        const auto f = r.update(trace[i].t, trace[i].points);
        events.insert(events.end(), f.events.begin(), f.events.end());
    }
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().flags, kGestureEnd);
    expectWellFormed(events);
}

TEST(TouchRecogniserTest, straysAreIgnored) {
    TouchRecogniser r;
    const std::vector<TouchPoint> strays = {{5, 10, 10, TouchState::Released},
                                            {6, 20, 20, TouchState::Moved},
                                            {7, 30, 30, TouchState::Stationary}};
    const TouchFrameResult res = r.update(0, strays);
    EXPECT_TRUE(res.events.empty());
    EXPECT_EQ(res.sequence, TouchSequenceKind::None);
    EXPECT_FALSE(res.sequenceEnded);
}

// A frame that no longer names a finger means it lifted; the release was lost.
TEST(TouchRecogniserTest, fingerMissingFromFrameHasLifted) {
    Trace trace = pinch({400, 300}, 100, 300);
    trace.back().points.clear();
    const Played p = play(trace);
    expectWellFormed(p.events);
    EXPECT_TRUE(p.frames.back().sequenceEnded);
    EXPECT_EQ(only(p.events, igiZoom).back().flags, kGestureEnd);
}

// A press of an id that is down: the old contact lifted unseen, so its gestures end there.
TEST(TouchRecogniserTest, reusedIdEndsThePair) {
    Trace trace = pinch({400, 300}, 100, 300);
    const std::size_t mid = trace.size() / 2;
    trace[mid].points[1].state = TouchState::Pressed;
    const Played p = play(trace);
    expectWellFormed(p.events);
    const Events endsThere = only(p.frames[mid].events, igiZoom);
    ASSERT_FALSE(endsThere.empty());
    EXPECT_EQ(endsThere.back().flags, kGestureEnd);
    // The new contact pairs with finger 0 afresh, and the spreading goes on from there.
    const Events zoom = only(p.events, igiZoom);
    EXPECT_EQ(std::count_if(zoom.begin(), zoom.end(),
                            [](const auto& e) { return (e.flags & kGestureBegin) != 0; }),
              2);
    EXPECT_NEAR(zoom.back().distance, 300, 1e-9);
    EXPECT_TRUE(p.frames.back().sequenceEnded);
}

TEST(TouchRecogniserTest, unusablePositionsAreIgnored) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Trace clean = pinch({400, 300}, 100, 300);
    Trace dirty = clean;
    // Garbage moves in the middle, and the release reported at a garbage position: the fingers
    // still lift where they were last seen.
    dirty[5].points[0].x = nan;
    dirty[6].points[1].y = inf;
    dirty[7].points[0].x = 1.5e308;  // finite, but their difference is not
    dirty[7].points[1].x = -1.5e308;
    dirty.back().points[0].x = nan;
    dirty.back().points[1].y = -inf;
    const Played p = play(dirty);
    expectWellFormed(p.events);
    const Events zoom = only(p.events, igiZoom);
    ASSERT_FALSE(zoom.empty());
    EXPECT_EQ(zoom.back(), only(play(clean).events, igiZoom).back());
    for (const auto& e : p.events) {
        EXPECT_TRUE(std::isfinite(e.location.x) && std::isfinite(e.location.y) &&
                    std::isfinite(e.distance) && std::isfinite(e.angle));
    }
    EXPECT_TRUE(p.frames.back().sequenceEnded);

    // A finger that lands at a garbage position is not a finger.
    TraceBuilder b;
    b.at(0).press(0, {100, 100}).press(1, {nan, 100}).frame();
    b.at(50).release(0).frame();
    const Played one = play(b.build());
    EXPECT_EQ(one.frames.front().sequence, TouchSequenceKind::OneFinger);
    EXPECT_TRUE(one.frames.back().sequenceEnded);
}

// Time that stops or runs backwards is taken as standing still: it cannot make a slow press
// quick enough to be a tap.
TEST(TouchRecogniserTest, timeGoingBackDoesNotShortenATouch) {
    for (double badTime : {0.0, -5000.0, std::numeric_limits<double>::quiet_NaN()}) {
        Trace trace = twoFingerTap({300, 200}, {380, 260}, 600);
        trace[trace.size() - 2].t = badTime;
        trace.back().t = badTime;
        EXPECT_TRUE(play(trace).events.empty()) << "time " << badTime;
    }
}

TEST(TouchRecogniserTest, hundredsOfFingers) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(0, 1000);
    std::uniform_real_distribution<double> step(-15, 15);
    std::vector<TouchPoint> fingers;
    for (int id = 0; id < 500; ++id) {
        fingers.push_back({id, pos(rng), pos(rng), TouchState::Pressed});
    }
    TouchRecogniser r;
    Events events;
    auto feed = [&](double t) {
        const auto res = r.update(t, fingers);
        events.insert(events.end(), res.events.begin(), res.events.end());
        return res;
    };
    EXPECT_EQ(feed(0).sequence, TouchSequenceKind::MultiTouch);
    for (int i = 1; i <= 50; ++i) {
        for (auto& f : fingers) {
            f.x += step(rng);
            f.y += step(rng);
            f.state = TouchState::Moved;
        }
        feed(10.0 * i);
    }
    for (auto& f : fingers) {
        f.state = TouchState::Released;
    }
    EXPECT_TRUE(feed(600).sequenceEnded);
    expectWellFormed(events);
    EXPECT_EQ(r.sequence(), TouchSequenceKind::None);
}

// Random garbage: ids that collide, states in any order, bad positions, time jumping about.
// Whatever comes in, gestures open and close in order, and cancel closes what is open.
TEST(TouchRecogniserTest, garbageKeepsEventsWellFormed) {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> id(0, 5);
    std::uniform_int_distribution<int> state(0, 3);
    std::uniform_int_distribution<int> count(0, 6);
    std::uniform_real_distribution<double> pos(-50, 800);
    std::uniform_real_distribution<double> unit(0, 1);
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(), -1e308, 1e7};
    TouchRecogniser r;
    Events events;
    double t = 0;
    for (int frame = 0; frame < 20000; ++frame) {
        std::vector<TouchPoint> points(static_cast<std::size_t>(count(rng)));
        for (auto& p : points) {
            p = {id(rng), pos(rng), pos(rng), static_cast<TouchState>(state(rng))};
            if (unit(rng) < 0.05) {
                p.x = odd[frame % 4];
            }
        }
        t += unit(rng) < 0.05 ? -100 : 16;
        const auto res = r.update(unit(rng) < 0.01 ? odd[0] : t, points);
        events.insert(events.end(), res.events.begin(), res.events.end());
        if (frame % 997 == 0) {
            const auto ended = r.cancel();
            events.insert(events.end(), ended.begin(), ended.end());
        }
    }
    const auto ended = r.cancel();
    events.insert(events.end(), ended.begin(), ended.end());
    EXPECT_FALSE(events.empty());  // the garbage did make gestures, so the check below has teeth
    expectWellFormed(events);
}

}  // namespace
}  // namespace gestures
