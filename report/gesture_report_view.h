// SPDX-License-Identifier: MIT
// All that the gesture report may touch: the log, the window's colour and a message box.
#pragma once

#include <QString>

#include "platform/components/colors.h"

class GestureReportView {
public:
    virtual ~GestureReportView() = default;

    // Adds one line at the end of the log; earlier lines stay.
    virtual void appendLine(const QString& line) = 0;
    // Gives the main window this background colour.
    virtual void setColor(TColor color) = 0;
    // A modal message box with an OK button; returns when the user has closed it.
    virtual void showMessage(const QString& text) = 0;
};
