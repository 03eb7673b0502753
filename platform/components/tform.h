// SPDX-License-Identifier: MIT
// A top-level window. The base constructor gives the window its settings; the window's class
// then creates its components as children, which Qt destroys with the window.
#pragma once

#include <QWidget>

#include "platform/components/colors.h"
#include "platform/components/tcontrol.h"
#include "platform/components/tformsettings.h"

class TApplication;

class TForm : public QWidget, public TControl {
    Q_OBJECT

public:
    // `owner`, when given, destroys the window if it is still there when the owner goes.
    TForm(TApplication* owner, const TFormSettings& settings);

    QWidget& Widget() override { return *this; }

    [[nodiscard]] TColor Color() const { return color_; }
    void SetColor(TColor color);
    [[nodiscard]] TColor FontColor() const { return fontColor_; }

    void SystemColorsChanged() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyFont(const TFontSettings& font);
    void applyPalette();

    TColor color_ = clBtnFace;
    TColor fontColor_ = clWindowText;
};
