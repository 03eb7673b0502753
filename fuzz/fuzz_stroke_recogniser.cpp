// SPDX-License-Identifier: MIT
// Any point list and any registered set: the answer is nothing or one of the registered numbers,
// the same call gives the same answer, a point that is not finite gives nothing, and the answer
// is the one for all the gestures its networks answer registered, kept only when it is in the
// set (every class of those networks competes whatever is registered).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "gestures/catalogue.h"
#include "gestures/detail/recogniser_model.h"
#include "gestures/main_window_gestures.h"
#include "gestures/standard_gestures.h"
#include "gestures/stroke.h"
#include "gestures/stroke_recogniser.h"

namespace {

using gestures::GestureId;
using gestures::StrokePoint;

// A few thousand points at most, so that one run stays fast.
constexpr std::size_t kMaxPoints = 4096;

constexpr std::array<double, 12> kSpecial = {
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::max(),
    std::numeric_limits<double>::lowest(),
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::min(),
    1e300,
    -1e300,
    2147483647.0,
    -2147483648.0,
    0.0,
};

std::vector<GestureId> takeRegistered(FuzzedDataProvider& in) {
    std::vector<GestureId> registered;
    const auto mask = in.ConsumeIntegral<std::uint64_t>();
    for (int id = gestures::kFirstStandardGesture; id <= gestures::kLastStandardGesture; ++id) {
        if ((mask >> id) & 1U) {
            registered.push_back(static_cast<GestureId>(id));
        }
    }
    // Numbers outside the standard range, duplicates and anything else a caller might pass.
    const auto extra = in.ConsumeIntegralInRange<int>(0, 3);
    for (int i = 0; i < extra; ++i) {
        registered.push_back(in.ConsumeIntegral<GestureId>());
    }
    return registered;
}

// Mostly small steps, so that the fuzzer can draw lines and shapes the recogniser accepts, with
// raw doubles and extreme values mixed in.
std::vector<StrokePoint> takeStroke(FuzzedDataProvider& in) {
    std::vector<StrokePoint> stroke;
    StrokePoint p{100, 100, 0};
    while (in.remaining_bytes() > 0 && stroke.size() < kMaxPoints) {
        const auto op = in.ConsumeIntegral<std::uint8_t>();
        const int param = op >> 3;
        switch (op & 7U) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4: {
                const double scale = std::ldexp(1.0, param % 12 - 2);
                p.x += in.ConsumeIntegral<std::int8_t>() * scale;
                p.y += in.ConsumeIntegral<std::int8_t>() * scale;
                p.t += in.ConsumeIntegral<std::uint8_t>();
                break;
            }
            case 5:
                p.x = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
                p.y = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
                p.t = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
                break;
            case 6: {
                const double v = kSpecial[static_cast<std::size_t>(param) % kSpecial.size()];
                switch (static_cast<std::size_t>(param) / kSpecial.size()) {
                    case 0:
                        p.x = v;
                        break;
                    case 1:
                        p.y = v;
                        break;
                    default:
                        p.t = v;
                        break;
                }
                break;
            }
            default:
                // Back to an ordinary point after extreme ones; a repeated point when unchanged.
                if (!std::isfinite(p.x) || std::abs(p.x) > 1e7) {
                    p.x = 100;
                }
                if (!std::isfinite(p.y) || std::abs(p.y) > 1e7) {
                    p.y = 100;
                }
                break;
        }
        stroke.push_back(p);
    }
    return stroke;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::vector<GestureId> registered = takeRegistered(in);
    const std::vector<StrokePoint> stroke = takeStroke(in);

    const std::optional<GestureId> answer = gestures::recogniseStroke(stroke, registered);

    if (answer && std::find(registered.begin(), registered.end(), *answer) == registered.end()) {
        std::abort();  // answered a gesture that is not registered
    }
    if (gestures::recogniseStroke(stroke, registered) != answer) {
        std::abort();  // not deterministic
    }
    // The recogniser reads positions only; a position that is not finite makes the stroke
    // unusable.
    const bool allFinite = std::all_of(stroke.begin(), stroke.end(), [](const StrokePoint& q) {
        return std::isfinite(q.x) && std::isfinite(q.y);
    });
    if (!allFinite && answer) {
        std::abort();
    }

    // Registration filters the answer and never changes which class wins among the networks
    // that judge it: with all the gestures those networks answer registered (the main window's
    // eight, or every gesture) the stroke gets the gesture it is, and with fewer that gesture,
    // its family's where only that is registered (a long L's L), or nothing.
    std::vector<GestureId> all;
    if (gestures::detail::onlyMainWindowGestures(registered)) {
        all.assign(gestures::kMainWindowGestures.begin(), gestures::kMainWindowGestures.end());
    } else {
        for (int id = gestures::kFirstStandardGesture; id <= gestures::kLastStandardGesture; ++id) {
            all.push_back(static_cast<GestureId>(id));
        }
    }
    const std::optional<GestureId> unfiltered = gestures::recogniseStroke(stroke, all);
    if (answer != (unfiltered ? gestures::answerAmong(*unfiltered, registered) : std::nullopt)) {
        std::abort();
    }
    // The order of the registered numbers does not matter.
    std::vector<GestureId> reversed(registered.rbegin(), registered.rend());
    if (gestures::recogniseStroke(stroke, reversed) != answer) {
        std::abort();
    }
    return 0;
}
