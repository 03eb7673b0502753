// SPDX-License-Identifier: MIT
#include "app/form1_report_view.h"

#include "platform/components/tform.h"
#include "platform/components/tmemo.h"
#include "platform/services/show_message.h"

// Each call is passed straight on to the log, the window or the message box; nothing is kept
// between calls.
void Form1ReportView::appendLine(const QString& line) {
    log_.Lines->Append(line);
}

void Form1ReportView::setColor(TColor color) {
    window_.SetColor(color);
}

void Form1ReportView::showMessage(const QString& text) {
    ShowMessage(text);
}
