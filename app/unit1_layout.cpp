// SPDX-License-Identifier: MIT
// The main window's layout: every control, setting and gesture of the window, in one place.
// What it does not set keeps the component's default.
#include <functional>

#include "app/unit1.h"
#include "gestures/main_window_gestures.h"

namespace {

using gestures::InteractiveGesture;

// The window is placed by the desktop, at its client size.
const TFormSettings kForm1 = {
    .name = QStringLiteral("Form1"),
    .caption = QStringLiteral("Form1"),
    .clientSize = {792, 476},
    .color = clBtnFace,
    .font = {.name = QStringLiteral("Tahoma"), .height = -11, .color = clWindowText},
};

// The surface gestures are made on. Its tablet options are its parent's.
const TPanelSettings kPanel1 = {
    .control =
        {
            .name = QStringLiteral("Panel1"),
            .bounds = {24, 24, 529, 433},
            .touch = {.interactiveGestures = {InteractiveGesture::Zoom, InteractiveGesture::Pan,
                                              InteractiveGesture::Rotate,
                                              InteractiveGesture::TwoFingerTap,
                                              InteractiveGesture::PressAndTap}},
        },
    .caption = QStringLiteral("Panel1"),
    .color = clSilver,
    .parentBackground = false,
};

// The log: no multi-touch gestures, and press-and-hold of its own.
const TMemoSettings kMemo1 = {
    .control =
        {
            .name = QStringLiteral("Memo1"),
            .bounds = {576, 24, 193, 433},
            .touch = {.interactiveGestures = {},
                      .interactiveGestureOptions = {},
                      .parentTabletOptions = false,
                      .tabletOptions = toPressAndHold},
        },
    .scrollBars = TScrollStyle::ssVertical,
};

}  // namespace

// The controls are created in tab order: the panel, then the log.
TForm1::TForm1(TApplication* AOwner)
    : TForm(AOwner, kForm1),
      Panel1(new TPanel(this, kPanel1)),
      Memo1(new TMemo(this, kMemo1)),
      GestureManager1(new TGestureManager(this)) {
    GestureManager1->setObjectName(QStringLiteral("GestureManager1"));
    GestureManager1->RegisterControl(*Panel1, gestures::kMainWindowGestures);
    Panel1->Touch.SetGestureManager(GestureManager1);
    Panel1->OnGesture = std::bind_front(&TForm1::Panel1Gesture, this);
}
