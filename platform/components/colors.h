// SPDX-License-Identifier: MIT
// Colours as 32-bit values: 0x00BBGGRR for a plain colour (red in the lowest byte). A value
// with the high byte 0xFF names a system colour by index and follows the desktop's theme.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor kSystemColorFlag = 0xFF000000;
inline constexpr TColor clWindowText = kSystemColorFlag | 8;
inline constexpr TColor clBtnFace = kSystemColorFlag | 15;

[[nodiscard]] constexpr bool isSystemColor(TColor color) {
    return (color & kSystemColorFlag) == kSystemColorFlag;
}
[[nodiscard]] constexpr int redOf(TColor color) {
    return static_cast<int>(color & 0xFF);
}
[[nodiscard]] constexpr int greenOf(TColor color) {
    return static_cast<int>((color >> 8) & 0xFF);
}
[[nodiscard]] constexpr int blueOf(TColor color) {
    return static_cast<int>((color >> 16) & 0xFF);
}
