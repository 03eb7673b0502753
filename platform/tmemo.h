// SPDX-License-Identifier: MIT
// An editable multi-line text box that wraps long lines; a program writes to it through Lines.
// It takes no multi-touch gestures: a finger selects and scrolls as Qt has it, and a finger or
// pen held still opens the context menu.
#pragma once

#include <QPlainTextEdit>
#include <array>
#include <string_view>
#include <utility>

#include "platform/input/press_and_hold.h"
#include "platform/tcontrol.h"
#include "platform/tmemolines.h"

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

inline constexpr std::array<std::pair<std::string_view, TScrollStyle>, 4> kScrollStyleNames = {{
    {"ssNone", TScrollStyle::ssNone},
    {"ssHorizontal", TScrollStyle::ssHorizontal},
    {"ssVertical", TScrollStyle::ssVertical},
    {"ssBoth", TScrollStyle::ssBoth},
}};

class TMemo : public QPlainTextEdit, public TControl {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TMemo";

    TMemo(TComponent* owner, QWidget* parent);

    QWidget& Widget() override { return *this; }

    [[nodiscard]] TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);
    [[nodiscard]] bool WordWrap() const;
    void SetWordWrap(bool wrap);

    bool SetLayoutProperty(std::string_view property, const LayoutValue& value) override;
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
