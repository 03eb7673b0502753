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

// A family's gesture and what a stroke is drawn backwards are gestures of the table, and going
// backwards twice comes back to where it began.
constexpr bool linksHold() {
    for (const StandardGesture& g : kStandardGestures) {
        const StandardGesture* family = standardGesture(g.family);
        const StandardGesture* back = standardGesture(g.backwards);
        if (family == nullptr || back == nullptr || standardGesture(family->family) != family) {
            return false;
        }
        if (g.backwards != sgiNoGesture && back->backwards != g.id) {
            return false;
        }
        if ((g.form == StrokeForm::Straight) != (back->form == StrokeForm::Straight) &&
            g.backwards != sgiNoGesture) {
            return false;
        }
    }
    return true;
}
static_assert(linksHold());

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
