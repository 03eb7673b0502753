// SPDX-License-Identifier: MIT
// Colours by the names a layout description uses, and their on-screen value.
#pragma once

#include <QColor>
#include <optional>
#include <string_view>

#include "platform/colors.h"

[[nodiscard]] std::optional<TColor> colorFromName(std::string_view name);

// The colour as Qt draws it; a system colour follows the application's palette, so the window
// looks like the rest of the desktop.
[[nodiscard]] QColor toQColor(TColor color);
