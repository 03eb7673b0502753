// SPDX-License-Identifier: MIT
#include "gestures/standard_gestures.h"

#include <algorithm>

namespace gestures {
namespace {

constexpr bool eachAtItsNumber() {
    for (std::size_t i = 0; i < kStandardGestures.size(); ++i) {
        if (kStandardGestures[i].id != static_cast<GestureId>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(eachAtItsNumber(), "the table is indexed by gesture number");

constexpr bool isStandard(int id) {
    return id >= kFirstStandardGesture && id <= kLastStandardGesture;
}

// A family's gesture and what a stroke is drawn backwards are gestures of the table, and going
// backwards twice comes back to where it began. By number rather than by pointer: a sanitized
// build cannot compare addresses while it compiles.
constexpr bool linksHold() {
    for (const StandardGesture& g : kStandardGestures) {
        if (!isStandard(g.family) || !isStandard(g.backwards)) {
            return false;
        }
        const StandardGesture& family = kStandardGestures[static_cast<std::size_t>(g.family)];
        const StandardGesture& back = kStandardGestures[static_cast<std::size_t>(g.backwards)];
        if (family.family != family.id) {
            return false;
        }
        if (g.backwards != sgiNoGesture &&
            (back.backwards != g.id ||
             (g.form == StrokeForm::Straight) != (back.form == StrokeForm::Straight))) {
            return false;
        }
    }
    return true;
}
static_assert(linksHold());

// A gesture drawn more than once round is a closed one of its own, answered as the gesture
// drawn once where it is not registered.
constexpr bool lapsHold() {
    for (const StandardGesture& g : kStandardGestures) {
        if (g.lapped == sgiNoGesture) {
            continue;
        }
        if (g.form != StrokeForm::Closed || !isStandard(g.lapped)) {
            return false;
        }
        const StandardGesture& lapped = kStandardGestures[static_cast<std::size_t>(g.lapped)];
        if (lapped.form != StrokeForm::Closed || lapped.family != g.id) {
            return false;
        }
    }
    return true;
}
static_assert(lapsHold());

}  // namespace

std::optional<GestureId> answerAmong(GestureId gesture,
                                     std::span<const GestureId> registered) noexcept {
    const auto isRegistered = [&](GestureId id) {
        return std::find(registered.begin(), registered.end(), id) != registered.end();
    };
    const StandardGesture* g = standardGesture(gesture);
    if (g == nullptr || g->form == StrokeForm::None) {
        return std::nullopt;
    }
    if (isRegistered(gesture)) {
        return gesture;
    }
    if (g->family != gesture && isRegistered(g->family)) {
        return g->family;
    }
    return std::nullopt;
}

std::optional<GestureId> gestureRecordedAs(std::string_view shape) noexcept {
    for (const StandardGesture& g : kStandardGestures) {
        if (std::find(g.recordedShapes.begin(), g.recordedShapes.end(), shape) !=
            g.recordedShapes.end()) {
            return g.id;
        }
    }
    return std::nullopt;
}

}  // namespace gestures
