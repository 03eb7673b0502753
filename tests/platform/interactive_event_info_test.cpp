// SPDX-License-Identifier: MIT
// The record a control raises for a multi-touch recogniser event: rounding, clamping and which
// of Distance and TapLocation a gesture fills.
#include "platform/input/interactive_event_info.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace {

using gestures::InteractiveGesture;
using gestures::InteractiveGestureEvent;

// Feeds hand-built recogniser events to toGestureEventInfo and compares the integer record that
// comes back. This helper fills in the id, location and flags, and a test then sets the angle,
// distance or tap location it is about. Coordinates and distances go in as floating point, so the
// tables concentrate on halves, negative values, values beyond the integer range and NaN. Location
// and Distance are held to 32 bits, while TapLocation is held to 16.
InteractiveGestureEvent event(InteractiveGesture g, gestures::Vec2 location,
                              gestures::GestureFlags flags = 0) {
    InteractiveGestureEvent e;
    e.id = gestures::interactiveGestureId(g);
    e.location = location;
    e.flags = flags;
    return e;
}

TEST(ToGestureEventInfo, roundsLocationToNearestPixel) {
    struct Case {
        gestures::Vec2 at;
        TPoint expected;
    };
    // Halves round away from zero: 10.5 gives 11 and -3.5 gives -4, while 10.49 gives 10 and -0.4
    // gives 0. Values beyond 32 bits stop at the nearest limit. NaN becomes 0 for its own
    // coordinate only, so the 5.0 beside it still gives 5.
    const Case cases[] = {
        {{264.0, 216.0}, {264, 216}},
        {{10.49, 10.5}, {10, 11}},
        {{-3.5, -0.4}, {-4, 0}},
        {{263.99998, 216.00003}, {264, 216}},
        {{1e12, -1e12},
         {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}},
        {{std::nan(""), 5.0}, {0, 5}},
    };
    for (const Case& c : cases) {
        const TGestureEventInfo info = toGestureEventInfo(event(InteractiveGesture::Zoom, c.at));
        EXPECT_EQ(info.Location, c.expected) << c.at.x << ", " << c.at.y;
    }
}

TEST(ToGestureEventInfo, keepsNumberAngleAndFlags) {
    InteractiveGestureEvent e = event(InteractiveGesture::Rotate, {1, 2}, gestures::kGestureBegin);
    e.angle = -0.75;
    TGestureEventInfo info = toGestureEventInfo(e);
    EXPECT_EQ(info.GestureID, 261);
    // The angle stays a floating-point number, sign included. Rounding it like a coordinate would
    // turn -0.75 into -1.
    EXPECT_EQ(info.Angle, -0.75);
    EXPECT_EQ(info.Flags, gfBegin);
    EXPECT_EQ(info.Distance, 0);

    // Flags combine as bits, so a gesture that begins and ends in one event must keep both.
    e.flags = gestures::kGestureBegin | gestures::kGestureEnd;
    EXPECT_EQ(toGestureEventInfo(e).Flags, gfBegin | gfEnd);
}

TEST(ToGestureEventInfo, distanceForZoomPanAndTwoFingerTap) {
    for (InteractiveGesture g :
         {InteractiveGesture::Zoom, InteractiveGesture::Pan, InteractiveGesture::TwoFingerTap}) {
        InteractiveGestureEvent e = event(g, {0, 0});
        // 94.87 rounds up to 95, where plain truncation would give 94. 1e15 does not fit in 32
        // bits and stops at the maximum.
        e.distance = 94.87;
        EXPECT_EQ(toGestureEventInfo(e).Distance, 95) << static_cast<int>(g);
        e.distance = 1e15;
        EXPECT_EQ(toGestureEventInfo(e).Distance, std::numeric_limits<std::int32_t>::max());
    }
}

struct TapCase {
    gestures::Vec2 tap;
    TSmallPoint expected;

    // GoogleTest finds this through the argument's type and names the tap position in its output
    // instead of dumping the bytes of the struct.
    friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.tap.x << ", " << c.tap.y; }
};

class PressAndTapLocation : public ::testing::TestWithParam<TapCase> {};

TEST_P(PressAndTapLocation, isRoundedAndClampedToSixteenBits) {
    // The location differs from every tap in the table, so mixing up the two fields would fail a
    // check below.
    InteractiveGestureEvent e = event(InteractiveGesture::PressAndTap, {200, 200});
    e.tapLocation = GetParam().tap;
    e.distance = 123;  // not part of a press-and-tap record
    const TGestureEventInfo info = toGestureEventInfo(e);
    EXPECT_EQ(info.TapLocation, GetParam().expected);
    EXPECT_EQ(info.Location, (TPoint{200, 200}));
}

// 32767.4 and -32768.4 round back onto the 16-bit limits, while 40000 and -40000 have to be
// clamped: merely cutting 40000 to 16 bits would give -25536. NaN again becomes 0 without touching
// the other coordinate.
INSTANTIATE_TEST_SUITE_P(Cases, PressAndTapLocation,
                         ::testing::Values(TapCase{{90, -30}, {90, -30}},
                                           TapCase{{-0.6, 0.4}, {-1, 0}},
                                           TapCase{{32767.4, -32768.4}, {32767, -32768}},
                                           TapCase{{40000, -40000}, {32767, -32768}},
                                           TapCase{{std::nan(""), 1e9}, {0, 32767}}));

}  // namespace
