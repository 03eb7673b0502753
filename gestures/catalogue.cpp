// SPDX-License-Identifier: MIT
#include "gestures/catalogue.h"

#include <array>

namespace gestures {
namespace {

constexpr std::array<std::string_view, 35> kStandard = {
    "sgiNoGesture",     "sgiLeft",           "sgiRight",           "sgiUp",
    "sgiDown",          "sgiUpLeft",         "sgiUpRight",         "sgiDownLeft",
    "sgiDownRight",     "sgiLeftUp",         "sgiLeftDown",        "sgiRightUp",
    "sgiRightDown",     "sgiUpDown",         "sgiDownUp",          "sgiLeftRight",
    "sgiRightLeft",     "sgiUpLeftLong",     "sgiUpRightLong",     "sgiDownLeftLong",
    "sgiDownRightLong", "sgiScratchout",     "sgiTriangle",        "sgiSquare",
    "sgiCheck",         "sgiCurlicue",       "sgiDoubleCurlicue",  "sgiCircle",
    "sgiDoubleCircle",  "sgiSemiCircleLeft", "sgiSemiCircleRight", "sgiChevronUp",
    "sgiChevronDown",   "sgiChevronLeft",    "sgiChevronRight",
};
static_assert(kStandard.size() == kLastStandardGesture - kFirstStandardGesture + 1);

constexpr std::array<std::string_view, 5> kInteractive = {
    "igZoom", "igPan", "igRotate", "igTwoFingerTap", "igPressAndTap",
};

}  // namespace

std::optional<std::string_view> standardIdentifier(int id) noexcept {
    if (id < kFirstStandardGesture || id > kLastStandardGesture) {
        return std::nullopt;
    }
    return kStandard[static_cast<std::size_t>(id)];
}

std::optional<GestureId> standardGestureId(std::string_view identifier) noexcept {
    for (std::size_t i = 0; i < kStandard.size(); ++i) {
        if (kStandard[i] == identifier) {
            return static_cast<GestureId>(i);
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> interactiveName(int id) noexcept {
    if (id < igiZoom || id > igiPressAndTap) {
        return std::nullopt;
    }
    return kInteractive[static_cast<std::size_t>(id - igiZoom)];
}

std::span<const std::string_view> standardIdentifiers() noexcept {
    return kStandard;
}

}  // namespace gestures
