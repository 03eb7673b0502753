// SPDX-License-Identifier: MIT
// Any sequence of touch frames (ids reused, releases without presses, presses of ids already
// down, hundreds of fingers, positions and times that are not finite or go back), with cancels
// and changes of the enabled set in between. Every event is an interactive gesture that was
// enabled when it began; per gesture, a begin comes before its updates and its end, and no
// second begin comes before the end; taps are single events carrying begin and end; every number
// is finite; when no finger is left, or after a cancel, no gesture is still under way.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "fuzz/interactive_fuzz_checks.h"
#include "gestures/interactive_gesture.h"
#include "gestures/touch_point.h"
#include "gestures/touch_recogniser.h"

namespace {

using namespace gestures;

using fuzzchecks::check;
using fuzzchecks::finite;
using fuzzchecks::kMaxSteps;
using fuzzchecks::setFromBits;

// Every event's numbers as its gesture allows them, taps whole, and the order of begins and ends.
class EventChecker {
public:
    void take(std::span<const InteractiveGestureEvent> events, InteractiveGestureSet enabled) {
        for (const InteractiveGestureEvent& e : events) {
            check(e.id >= igiZoom && e.id <= igiPressAndTap);
            const auto g = static_cast<InteractiveGesture>(e.id - igiZoom);
            check(finite(e.location) && std::isfinite(e.distance) && std::isfinite(e.angle) &&
                  finite(e.tapLocation));
            check(e.inertiaVector == Vec2{});
            check((e.flags & kGestureInertia) == 0);
            if (g != InteractiveGesture::Rotate) {
                check(e.angle == 0);
            }
            if (g == InteractiveGesture::Rotate || g == InteractiveGesture::PressAndTap) {
                check(e.distance == 0);
            }
            if (g != InteractiveGesture::PressAndTap) {
                check(e.tapLocation == Vec2{});
            }
            if (g == InteractiveGesture::TwoFingerTap || g == InteractiveGesture::PressAndTap) {
                check(e.flags == (kGestureBegin | kGestureEnd));
                check(enabled.contains(g));
                continue;
            }
            running.take(g, e.flags, enabled.contains(g));
        }
    }

    [[nodiscard]] bool anyRunning() const { return running.any(); }

private:
    fuzzchecks::RunningGestures running;
};

constexpr std::array<double, 8> kSpecial = {
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::max(),
    std::numeric_limits<double>::lowest(),
    kMaxCoordinate,
    kMaxCoordinate * 1.0000001,
    -kMaxCoordinate,
};

double takeTime(FuzzedDataProvider& in, unsigned mode, double t) {
    switch (mode) {
        case 12:
            return t - in.ConsumeIntegral<std::uint8_t>();
        case 13:
            return std::numeric_limits<double>::quiet_NaN();
        case 14:
            return in.ConsumeBool() ? std::numeric_limits<double>::infinity()
                                    : -std::numeric_limits<double>::infinity();
        case 15:
            return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
        default:
            return t + in.ConsumeIntegral<std::uint8_t>();
    }
}

std::vector<TouchPoint> takeFrame(FuzzedDataProvider& in,
                                  std::map<int, std::pair<double, double>>& where) {
    const auto c = in.ConsumeIntegral<std::uint8_t>();
    // Usually a few fingers; now and then hundreds.
    const int count = c < 240 ? c % 5 : (c - 239) * 25;
    std::vector<TouchPoint> frame;
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        const auto b = in.ConsumeIntegral<std::uint8_t>();
        TouchPoint p;
        p.id = i < 8 ? static_cast<int>(b & 7U) : i;
        p.state = static_cast<TouchState>((b >> 3) & 3U);
        auto [it, fresh] = where.try_emplace(p.id, 200.0 + 40 * (p.id % 16), 300.0);
        auto& [x, y] = it->second;
        switch (b >> 5) {
            case 5:
                p.x = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
                p.y = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
                break;
            case 6: {
                const auto s = in.ConsumeIntegral<std::uint8_t>();
                p.x = (s & 8U) ? kSpecial[s & 7U] : x;
                p.y = (s & 8U) ? y : kSpecial[s & 7U];
                break;
            }
            case 7:
                p.x = x;
                p.y = y;
                break;
            default:
                x += in.ConsumeIntegral<std::int8_t>();
                y += in.ConsumeIntegral<std::int8_t>();
                p.x = x;
                p.y = y;
                break;
        }
        frame.push_back(p);
    }
    return frame;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    TouchRecogniser recogniser(setFromBits(in.ConsumeIntegral<std::uint8_t>()));
    EventChecker events;
    std::map<int, std::pair<double, double>> where;
    double t = 1000;
    bool multiTouch = false;  // the sequence under way has turned multi-touch

    for (int step = 0; step < kMaxSteps && in.remaining_bytes() > 0; ++step) {
        const auto op = in.ConsumeIntegral<std::uint8_t>();
        const unsigned kind = op & 15U;
        if (kind == 0) {
            events.take(recogniser.cancel(), recogniser.enabled());
            check(!events.anyRunning());
            check(recogniser.sequence() == TouchSequenceKind::None);
            multiTouch = false;
            continue;
        }
        if (kind == 1) {
            recogniser.setEnabled(setFromBits(op >> 3));
            continue;
        }
        t = takeTime(in, op >> 4, t);
        const std::vector<TouchPoint> frame =
            kind == 2 ? std::vector<TouchPoint>{} : takeFrame(in, where);
        const TouchSequenceKind before = recogniser.sequence();
        const TouchFrameResult r = recogniser.update(t, frame);
        events.take(r.events, recogniser.enabled());

        // A multi-touch sequence stays one until its last finger lifts.
        if (multiTouch) {
            check(r.sequence == TouchSequenceKind::MultiTouch);
        }
        multiTouch = r.sequence == TouchSequenceKind::MultiTouch && !r.sequenceEnded;
        if (r.sequenceEnded) {
            check(r.sequence != TouchSequenceKind::None);
            check(recogniser.sequence() == TouchSequenceKind::None);
        } else {
            check(recogniser.sequence() == r.sequence);
        }
        if (before == TouchSequenceKind::None && r.sequence == TouchSequenceKind::None) {
            check(r.events.empty());
        }
        // A frame without points lifts every finger.
        if (frame.empty()) {
            check(recogniser.sequence() == TouchSequenceKind::None);
            check(r.sequenceEnded == (before != TouchSequenceKind::None));
        }
        // With no finger left, nothing can still be under way.
        if (recogniser.sequence() == TouchSequenceKind::None) {
            check(!events.anyRunning());
        }
    }
    events.take(recogniser.cancel(), recogniser.enabled());
    check(!events.anyRunning());
    return 0;
}
