// SPDX-License-Identifier: MIT
// Any sequence of touchpad steps (begins without ends, ends without begins, steps outside a
// gesture, values and pointers that are not finite or absurd), with changes of the enabled set
// in between. Every event is a zoom, pan or rotate that was enabled when it began; per gesture,
// a begin comes before its updates and its end, and no second begin before the end; every
// number is finite; a begin or an end leaves nothing of the gesture before it under way.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>
#include <vector>

#include "fuzz/interactive_fuzz_checks.h"
#include "gestures/interactive_gesture.h"
#include "gestures/touchpad_recogniser.h"

namespace {

using namespace gestures;

using fuzzchecks::check;
using fuzzchecks::finite;
using fuzzchecks::kMaxSteps;
using fuzzchecks::setFromBits;

// Every event's numbers as its gesture allows them, and the order of begins and ends.
class EventChecker {
public:
    void take(std::span<const InteractiveGestureEvent> events, InteractiveGestureSet enabled) {
        for (const InteractiveGestureEvent& e : events) {
            check(e.id == igiZoom || e.id == igiPan || e.id == igiRotate);
            const auto g = static_cast<InteractiveGesture>(e.id - igiZoom);
            check(finite(e.location) && std::isfinite(e.distance) && std::isfinite(e.angle));
            check(e.inertiaVector == Vec2{} && e.tapLocation == Vec2{});
            check(g == InteractiveGesture::Rotate ? e.distance == 0 : e.angle == 0);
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
    1e6,
    -2.0,
    0.0,
};

// Usually a small step; now and then any double at all, or one of the awkward ones.
double takeValue(FuzzedDataProvider& in, double scale) {
    const auto b = in.ConsumeIntegral<std::uint8_t>();
    if (b < 224) {
        return scale * static_cast<double>(in.ConsumeIntegral<std::int8_t>());
    }
    if (b < 240) {
        return kSpecial[b & 7U];
    }
    return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    InteractiveGestureSet enabled = setFromBits(in.ConsumeIntegral<std::uint8_t>());
    TouchpadRecogniser recogniser(enabled);
    EventChecker events;
    Vec2 pointer{300, 200};

    for (int step = 0; step < kMaxSteps && in.remaining_bytes() > 0; ++step) {
        const auto op = in.ConsumeIntegral<std::uint8_t>();
        if ((op & 0x80U) != 0) {
            pointer = {takeValue(in, 4), takeValue(in, 4)};
        }
        switch (op & 7U) {
            case 0:
                enabled = setFromBits(op >> 3);
                recogniser.setEnabled(enabled);
                break;
            case 1: {
                const bool wasRunning = events.anyRunning();
                const std::vector<InteractiveGestureEvent> e = recogniser.begin(pointer);
                // Only the ends of the gesture before, if one was under way.
                check(wasRunning || e.empty());
                events.take(e, enabled);
                check(!events.anyRunning());
                check(recogniser.active());
                break;
            }
            case 2:
                events.take(recogniser.zoom(takeValue(in, 0.01), pointer), enabled);
                break;
            case 3:
                events.take(recogniser.rotate(takeValue(in, 0.01), pointer), enabled);
                break;
            case 4:
                events.take(recogniser.pan({takeValue(in, 1), takeValue(in, 1)}, pointer), enabled);
                break;
            case 5:
                events.take(recogniser.end(pointer), enabled);
                check(!events.anyRunning());
                check(!recogniser.active());
                break;
            default:
                break;
        }
        check(events.anyRunning() ? recogniser.active() : true);
    }
    return 0;
}
