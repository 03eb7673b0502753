// SPDX-License-Identifier: MIT
#include "app/unit1.h"

#include "app/form1_report_view.h"
#include "report/gesture_report.h"

// Each gesture gets its own short-lived view of the log and window, which the report writes
// through.
TForm1* Form1 = nullptr;

void TForm1::Panel1Gesture(TObject* /*Sender*/, const TGestureEventInfo& EventInfo,
                           bool& /*Handled*/) {
    Form1ReportView view(*Memo1, *this);
    reportGesture(EventInfo, view);
}
