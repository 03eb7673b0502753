// SPDX-License-Identifier: MIT
// The option sets of a control's touch settings. The multi-touch gestures a control takes are
// the engine's own set (gestures::InteractiveGestureSet).
#pragma once

#include <QFlags>

// igoParentPassthrough: an interactive gesture the control's handler leaves unhandled goes on
// to the control it sits on. (The engine never coasts a pan, so there is no inertia option.)
enum TInteractiveGestureOption { igoParentPassthrough = 0x1 };
Q_DECLARE_FLAGS(TInteractiveGestureOptions, TInteractiveGestureOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TInteractiveGestureOptions)

// toPressAndHold: a finger or pen held still opens the context menu, as a right click would.
enum TTabletOption { toPressAndHold = 0x1 };
Q_DECLARE_FLAGS(TTabletOptions, TTabletOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTabletOptions)
