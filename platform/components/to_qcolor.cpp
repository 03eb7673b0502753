// SPDX-License-Identifier: MIT
#include "platform/components/to_qcolor.h"

#include <QApplication>
#include <QPalette>
#include <array>
#include <utility>

namespace {

// System colour index -> the palette role that plays the same part.
constexpr std::array<std::pair<TColor, QPalette::ColorRole>, 2> kSystemRoles = {{
    {clWindowText & ~kSystemColorFlag, QPalette::WindowText},
    {clBtnFace & ~kSystemColorFlag, QPalette::Button},
}};

}  // namespace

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
