// SPDX-License-Identifier: MIT
// A report view that writes down every call, in order, so a test sees what a user would.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "report/gesture_report_view.h"

struct ViewCall {
    enum Kind { Line, Color, Message } kind;
    QString text;
    TColor color = 0;

    friend bool operator==(const ViewCall&, const ViewCall&) = default;
};

class RecordingView : public GestureReportView {
public:
    void appendLine(const QString& line) override { calls.push_back({ViewCall::Line, line}); }
    void setColor(TColor color) override { calls.push_back({ViewCall::Color, {}, color}); }
    void showMessage(const QString& text) override { calls.push_back({ViewCall::Message, text}); }

    [[nodiscard]] QStringList lines() const {
        QStringList result;
        for (const ViewCall& call : calls) {
            if (call.kind == ViewCall::Line) {
                result << call.text;
            }
        }
        return result;
    }

    std::vector<ViewCall> calls;
};
