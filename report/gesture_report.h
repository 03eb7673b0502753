// SPDX-License-Identifier: MIT
// Turns one gesture event into three log lines and a window colour, or into a message when
// the gesture number has no identifier.
#pragma once

#include <QStringView>

#include "platform/components/tgestureeventinfo.h"
#include "report/gesture_report_view.h"

// The message shown for a gesture number without identifier.
inline constexpr QStringView kUntranslatableGestureMessage =
    u"Could not translate gesture identifier";

// The body of the panel's gesture handler. Keeps no state between events and never sets
// Handled, so the control goes on with its own processing afterwards.
void reportGesture(const TGestureEventInfo& info, GestureReportView& view);
