// SPDX-License-Identifier: MIT
// A window's layout as typed values: what the window and each kind of component is given when
// it is created. Whatever a layout leaves out keeps the default written here.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include "gestures/interactive_gesture.h"
#include "platform/components/colors.h"
#include "platform/components/touch_options.h"

struct TFontSettings {
    QString name;  // empty: the desktop's font
    // Negative: the height of the characters in pixels. Positive: the height of the whole
    // character cell. Zero: the desktop's size.
    int height = 0;
    TColor color = clWindowText;
};

struct TFormSettings {
    QString name;  // the window's object name
    QString caption;
    QSize clientSize;
    TColor color = clBtnFace;
    TFontSettings font;
};

struct TTouchSettings {
    gestures::InteractiveGestureSet interactiveGestures;
    TInteractiveGestureOptions interactiveGestureOptions = igoParentPassthrough;
    // While parentTabletOptions holds, the control takes the tablet options of the control it
    // sits on and tabletOptions waits unused.
    bool parentTabletOptions = true;
    TTabletOptions tabletOptions = toPressAndHold;
};

// Where a control sits on its parent, in the parent's client coordinates, and its settings
// common to every control.
struct TControlSettings {
    QString name;  // the control's object name
    QRect bounds;
    TTouchSettings touch;
};

struct TPanelSettings {
    TControlSettings control;
    QString caption;
    TColor color = clBtnFace;
    // True: the parent's background shows through and color is not painted.
    bool parentBackground = true;
};

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

struct TMemoSettings {
    TControlSettings control;
    TScrollStyle scrollBars = TScrollStyle::ssNone;
    bool wordWrap = true;
};
