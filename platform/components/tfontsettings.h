// SPDX-License-Identifier: MIT
// The font a window gives its controls.
#pragma once

#include <QString>

#include "platform/components/colors.h"

struct TFontSettings {
    QString name;  // empty: the desktop's font
    // Negative: the height of the characters in pixels. Positive: the height of the whole
    // character cell. Zero: the desktop's size.
    int height = 0;
    TColor color = clWindowText;
};
