// SPDX-License-Identifier: MIT
// The catalogue of gesture numbers: the 35 standard gestures and the five interactive
// (multi-touch) gestures, with the text names the rest of the program uses for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gestures {

// A gesture number as events carry it: signed 16 bits, -1024 to 511 in practice.
using GestureId = std::int16_t;

// The standard gestures by number (what each is: standard_gestures.h).
inline constexpr GestureId sgiNoGesture = 0;
inline constexpr GestureId sgiLeft = 1;
inline constexpr GestureId sgiRight = 2;
inline constexpr GestureId sgiUp = 3;
inline constexpr GestureId sgiDown = 4;
inline constexpr GestureId sgiUpLeft = 5;
inline constexpr GestureId sgiUpRight = 6;
inline constexpr GestureId sgiDownLeft = 7;
inline constexpr GestureId sgiDownRight = 8;
inline constexpr GestureId sgiLeftUp = 9;
inline constexpr GestureId sgiLeftDown = 10;
inline constexpr GestureId sgiRightUp = 11;
inline constexpr GestureId sgiRightDown = 12;
inline constexpr GestureId sgiUpDown = 13;
inline constexpr GestureId sgiDownUp = 14;
inline constexpr GestureId sgiLeftRight = 15;
inline constexpr GestureId sgiRightLeft = 16;
inline constexpr GestureId sgiUpLeftLong = 17;
inline constexpr GestureId sgiUpRightLong = 18;
inline constexpr GestureId sgiDownLeftLong = 19;
inline constexpr GestureId sgiDownRightLong = 20;
inline constexpr GestureId sgiScratchout = 21;
inline constexpr GestureId sgiTriangle = 22;
inline constexpr GestureId sgiSquare = 23;
inline constexpr GestureId sgiCheck = 24;
inline constexpr GestureId sgiCurlicue = 25;
inline constexpr GestureId sgiDoubleCurlicue = 26;
inline constexpr GestureId sgiCircle = 27;
inline constexpr GestureId sgiDoubleCircle = 28;
inline constexpr GestureId sgiSemiCircleLeft = 29;
inline constexpr GestureId sgiSemiCircleRight = 30;
inline constexpr GestureId sgiChevronUp = 31;
inline constexpr GestureId sgiChevronDown = 32;
inline constexpr GestureId sgiChevronLeft = 33;
inline constexpr GestureId sgiChevronRight = 34;

inline constexpr GestureId kFirstStandardGesture = 0;
inline constexpr GestureId kLastStandardGesture = 34;

// Interactive gestures arrive through the same event, numbered above the standard range.
inline constexpr GestureId igiZoom = 259;
inline constexpr GestureId igiPan = 260;
inline constexpr GestureId igiRotate = 261;
inline constexpr GestureId igiTwoFingerTap = 262;
inline constexpr GestureId igiPressAndTap = 263;

// The identifier of a standard gesture ("sgiCircle" for 27); nothing for any other number.
[[nodiscard]] std::optional<std::string_view> standardIdentifier(int id) noexcept;

// The number of a standard gesture from its identifier (exact, case-sensitive).
[[nodiscard]] std::optional<GestureId> standardGestureId(std::string_view identifier) noexcept;

// The name of an interactive gesture ("igZoom" for 259); nothing for any other number.
[[nodiscard]] std::optional<std::string_view> interactiveName(int id) noexcept;

}  // namespace gestures
