// SPDX-License-Identifier: MIT
#include "platform/color_names.h"

#include <QApplication>
#include <QPalette>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, TColor>, 15> kNamedColors = {{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clWindowText", clWindowText},
    {"clBtnFace", clBtnFace},
}};

// System colour index -> the palette role that plays the same part.
constexpr std::array<std::pair<TColor, QPalette::ColorRole>, 2> kSystemRoles = {{
    {clWindowText & ~kSystemColorFlag, QPalette::WindowText},
    {clBtnFace & ~kSystemColorFlag, QPalette::Button},
}};

}  // namespace

std::optional<TColor> colorFromName(std::string_view name) {
    for (const auto& [colorName, color] : kNamedColors) {
        if (colorName == name) {
            return color;
        }
    }
    return std::nullopt;
}

QColor toQColor(TColor color) {
    if (!isSystemColor(color)) {
        return QColor(redOf(color), greenOf(color), blueOf(color));
    }
    for (const auto& [index, role] : kSystemRoles) {
        if (index == (color & ~kSystemColorFlag)) {
            return QApplication::palette().color(role);
        }
    }
    // A system colour we have no role for: the window's background is the least surprising.
    return QApplication::palette().color(QPalette::Window);
}
