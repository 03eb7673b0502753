// SPDX-License-Identifier: MIT
// What a panel is given when it is created; whatever is left out keeps the default written
// here.
#pragma once

#include <QString>

#include "platform/components/colors.h"
#include "platform/components/tcontrolsettings.h"

struct TPanelSettings {
    TControlSettings control;
    QString caption;
    TColor color = clBtnFace;
    // True: the parent's background shows through and color is not painted.
    bool parentBackground = true;
};
