// SPDX-License-Identifier: MIT
#include "gestures/catalogue.h"

#include <array>

#include "gestures/standard_gestures.h"

namespace gestures {
namespace {

// Translates between gesture numbers and text names, giving nothing for unknown input. Standard
// gestures are looked up in a shared table, interactive ones in this array, whose order must
// follow igiZoom to igiPressAndTap.
constexpr std::array<std::string_view, 5> kInteractive = {
    "igZoom", "igPan", "igRotate", "igTwoFingerTap", "igPressAndTap",
};

}  // namespace

std::optional<std::string_view> standardIdentifier(int id) noexcept {
    const StandardGesture* g = standardGesture(id);
    if (g == nullptr) {
        return std::nullopt;
    }
    return g->identifier;
}

std::optional<GestureId> standardGestureId(std::string_view identifier) noexcept {
    for (const StandardGesture& g : kStandardGestures) {
        if (g.identifier == identifier) {
            return g.id;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> interactiveName(int id) noexcept {
    if (id < igiZoom || id > igiPressAndTap) {
        return std::nullopt;
    }
    // Names are found by offset: 262 - 259 = 3 gives "igTwoFingerTap". The range check above keeps
    // the offset within 0 to 4.
    return kInteractive[static_cast<std::size_t>(id - igiZoom)];
}

}  // namespace gestures
