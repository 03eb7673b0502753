// SPDX-License-Identifier: MIT
// A colour value as Qt draws it.
#pragma once

#include <QColor>

#include "platform/components/colors.h"

// A system colour follows the application's palette, so the window looks like the rest of the
// desktop.
[[nodiscard]] QColor toQColor(TColor color);
