// SPDX-License-Identifier: MIT
// The catalogue of gesture numbers: the 35 standard gestures and the five interactive
// (multi-touch) gestures, with the text names the rest of the program uses for them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace gestures {

// A gesture number as events carry it: signed 16 bits, -1024 to 511 in practice.
using GestureId = std::int16_t;

// The standard gestures that the main window registers, by number.
inline constexpr GestureId sgiNoGesture = 0;
inline constexpr GestureId sgiLeft = 1;
inline constexpr GestureId sgiRight = 2;
inline constexpr GestureId sgiUp = 3;
inline constexpr GestureId sgiDown = 4;
inline constexpr GestureId sgiScratchout = 21;
inline constexpr GestureId sgiTriangle = 22;
inline constexpr GestureId sgiSquare = 23;
inline constexpr GestureId sgiCheck = 24;
inline constexpr GestureId sgiCircle = 27;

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

// All 35 standard identifiers, index = gesture number.
[[nodiscard]] std::span<const std::string_view> standardIdentifiers() noexcept;

}  // namespace gestures
