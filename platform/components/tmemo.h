// SPDX-License-Identifier: MIT
// An editable multi-line text box that wraps long lines; a program writes to it through Lines.
// It takes no multi-touch gestures: a finger selects and scrolls as Qt has it, and a finger or
// pen held still opens the context menu.
#pragma once

#include <QPlainTextEdit>

#include "platform/components/tcontrol.h"
#include "platform/components/tmemolines.h"
#include "platform/components/tmemosettings.h"
#include "platform/input/press_and_hold.h"

class TMemo : public QPlainTextEdit, public TControl {
    Q_OBJECT

public:
    // A child of `parent`, which owns it.
    TMemo(QWidget* parent, const TMemoSettings& settings);

    QWidget& Widget() override { return *this; }

    [[nodiscard]] TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);
    [[nodiscard]] bool WordWrap() const;
    void SetWordWrap(bool wrap);

    void SystemColorsChanged() override { applyPalette(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyPalette();

    TMemoLines lines_{*this};
    TScrollStyle scrollBars_ = TScrollStyle::ssNone;
    PressAndHold pressAndHold_{*this, *viewport()};

public:
    TMemoLines* const Lines = &lines_;
};
