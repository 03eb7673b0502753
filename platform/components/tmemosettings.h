// SPDX-License-Identifier: MIT
// What a memo is given when it is created; whatever is left out keeps the default written
// here.
#pragma once

#include "platform/components/tcontrolsettings.h"

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

struct TMemoSettings {
    TControlSettings control;
    TScrollStyle scrollBars = TScrollStyle::ssNone;
    bool wordWrap = true;
};
