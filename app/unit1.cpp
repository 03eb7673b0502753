// SPDX-License-Identifier: MIT
#include "app/unit1.h"

#include <array>

#include "app/form1_report_view.h"
#include "app/unit1_layout.h"
#include "report/gesture_report.h"

TForm1* Form1 = nullptr;

namespace {

const std::array kPublishedHandlers = {
    publishGestureHandler<TForm1, &TForm1::Panel1Gesture>("Panel1Gesture"),
};

}  // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner, form1Layout(), kPublishedHandlers) {}

void TForm1::Panel1Gesture(TObject* /*Sender*/, const TGestureEventInfo& EventInfo,
                           bool& /*Handled*/) {
    Form1ReportView view(*Memo1, *this);
    reportGesture(EventInfo, view);
}
