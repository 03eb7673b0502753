// SPDX-License-Identifier: MIT
// Touch frames made of arbitrary bytes: ids that collide, states in any order, positions that
// are NaN, infinite or huge, time that jumps back. Whatever comes in, every event is finite,
// belongs to an enabled gesture, and gestures open and close in order; cancel closes them all.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "gestures/touch_recogniser.h"

namespace {

using namespace gestures;

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    [[nodiscard]] bool done() const { return pos >= size; }
    std::uint8_t byte() { return pos < size ? data[pos++] : 0; }
    double coordinate() {
        const std::uint8_t kind = byte();
        const std::uint8_t low = byte();
        const auto raw = static_cast<std::int16_t>(low | (byte() << 8));
        switch (kind % 16) {
            case 0:
                return std::numeric_limits<double>::quiet_NaN();
            case 1:
                return std::numeric_limits<double>::infinity();
            case 2:
                return raw * 1e304;
            default:
                return raw / 8.0;
        }
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
};

struct Checker {
    InteractiveGestureSet enabled;
    bool open[3] = {false, false, false};

    void check(const std::vector<InteractiveGestureEvent>& events) {
        for (const auto& e : events) {
            if (e.id < igiZoom || e.id > igiPressAndTap || !std::isfinite(e.location.x) ||
                !std::isfinite(e.location.y) || !std::isfinite(e.distance) ||
                !std::isfinite(e.angle) || !std::isfinite(e.tapLocation.x) ||
                !std::isfinite(e.tapLocation.y) || (e.flags & kGestureInertia) != 0) {
                std::abort();
            }
            if (e.id == igiTwoFingerTap || e.id == igiPressAndTap) {
                const auto g = static_cast<InteractiveGesture>(e.id - igiZoom);
                if (e.flags != (kGestureBegin | kGestureEnd) || !enabled.contains(g)) {
                    std::abort();
                }
                continue;
            }
            bool& isOpen = open[e.id - igiZoom];
            if (e.flags == kGestureBegin) {
                // Only a gesture enabled when it begins may begin.
                if (isOpen || !enabled.contains(static_cast<InteractiveGesture>(e.id - igiZoom))) {
                    std::abort();
                }
                isOpen = true;
            } else if (e.flags == 0 || e.flags == kGestureEnd) {
                if (!isOpen) {
                    std::abort();
                }
                isOpen = e.flags == 0;
            } else {
                std::abort();
            }
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    Checker checker;
    checker.enabled = InteractiveGestureSet{};
    const std::uint8_t bits = in.byte();
    for (int g = 0; g < 5; ++g) {
        if (bits & (1U << g)) {
            checker.enabled.insert(static_cast<InteractiveGesture>(g));
        }
    }
    TouchRecogniser recogniser(checker.enabled);
    double t = 0;
    std::vector<TouchPoint> points;
    while (!in.done()) {
        const std::uint8_t op = in.byte();
        if (op == 0xFF) {
            checker.check(recogniser.cancel());
            continue;
        }
        if (op == 0xFE) {
            checker.enabled = InteractiveGestureSet::all();
            checker.enabled.erase(static_cast<InteractiveGesture>(in.byte() % 5));
            recogniser.setEnabled(checker.enabled);
            continue;
        }
        t += static_cast<std::int8_t>(in.byte());
        points.resize(op % 8);
        for (TouchPoint& p : points) {
            const std::uint8_t head = in.byte();
            p.id = head % 8;
            p.state = static_cast<TouchState>((head >> 3) % 4);
            p.x = in.coordinate();
            p.y = in.coordinate();
        }
        const TouchFrameResult r = recogniser.update((op & 0x80) ? std::nan("") : t, points);
        checker.check(r.events);
        // A sequence that ends was one; one that goes on is what the recogniser still has.
        const bool consistent = r.sequenceEnded
                                    ? r.sequence != TouchSequenceKind::None &&
                                          recogniser.sequence() == TouchSequenceKind::None
                                    : r.sequence == recogniser.sequence();
        if (!consistent) {
            std::abort();
        }
    }
    checker.check(recogniser.cancel());
    for (bool isOpen : checker.open) {
        if (isOpen) {
            std::abort();
        }
    }
    return 0;
}
