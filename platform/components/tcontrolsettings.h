// SPDX-License-Identifier: MIT
// What every control is given when it is created.
#pragma once

#include <QRect>
#include <QString>

#include "platform/components/ttouchsettings.h"

// Where a control sits on its parent, in the parent's client coordinates, and its settings
// common to every control.
struct TControlSettings {
    QString name;  // the control's object name
    QRect bounds;
    TTouchSettings touch;
};
