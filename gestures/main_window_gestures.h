// SPDX-License-Identifier: MIT
// The standard gestures the main window registers for its panel, in the order it registers
// them: the one list that the window, the tools, the benchmarks and the tests share.
#pragma once

#include <array>

#include "gestures/catalogue.h"

namespace gestures {

inline constexpr std::array<GestureId, 8> kMainWindowGestures = {
    sgiCircle, sgiLeft, sgiRight, sgiUp, sgiDown, sgiTriangle, sgiSquare, sgiCheck,
};

}  // namespace gestures
