// SPDX-License-Identifier: MIT
// What a window is given when it is created; whatever is left out keeps the default written
// here.
#pragma once

#include <QSize>
#include <QString>

#include "platform/components/colors.h"
#include "platform/components/tfontsettings.h"

struct TFormSettings {
    QString name;  // the window's object name
    QString caption;
    QSize clientSize;
    TColor color = clBtnFace;
    TFontSettings font;
};
