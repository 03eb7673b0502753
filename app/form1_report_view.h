// SPDX-License-Identifier: MIT
// The gesture report's way into the main window: the log, the window's colour, the message box.
#pragma once

#include "report/gesture_report_view.h"

class TForm;
class TMemo;

class Form1ReportView : public GestureReportView {
public:
    // Made for one report inside the window's gesture handler, while both exist.
    Form1ReportView(TMemo& log, TForm& window) : log_(log), window_(window) {}

    void appendLine(const QString& line) override;
    void setColor(TColor color) override;
    void showMessage(const QString& text) override;

private:
    TMemo& log_;
    TForm& window_;
};
