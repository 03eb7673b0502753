// SPDX-License-Identifier: MIT
#include "platform/tmemo.h"

#include <QApplication>
#include <QPalette>

#include "platform/layout_value.h"

// Sets up a plain-text edit whose scroll bars and line wrapping are driven by code or by named
// layout values. SetLayoutProperty turns a value into a call of the matching setter and passes
// other names on to TControl, whose answer it returns.
TMemo::TMemo(TComponent* owner, QWidget* parent) : QPlainTextEdit(parent), TControl(owner) {
    // The window's colour changes with every gesture; the memo's frame and scroll bar keep the
    // desktop's look instead of taking it on.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    setPalette(palette);
    // Pushes the initial ssNone to Qt, whose own default shows a bar when it is needed.
    SetScrollBars(scrollBars_);
    SetWordWrap(true);
}

void TMemo::SetScrollBars(TScrollStyle style) {
    scrollBars_ = style;
    // A bar is always on or always off, whatever the text's length: ssVertical gives on and off,
    // ssBoth gives on twice.
    const bool vertical = style == TScrollStyle::ssVertical || style == TScrollStyle::ssBoth;
    const bool horizontal = style == TScrollStyle::ssHorizontal || style == TScrollStyle::ssBoth;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool TMemo::WordWrap() const {
    return lineWrapMode() == QPlainTextEdit::WidgetWidth;
}

void TMemo::SetWordWrap(bool wrap) {
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

bool TMemo::SetLayoutProperty(std::string_view property, const LayoutValue& value) {
    if (property == "ScrollBars") {
        SetScrollBars(value.toEnum(kScrollStyleNames));
    } else if (property == "WordWrap") {
        SetWordWrap(value.toBool());
    } else {
        return TControl::SetLayoutProperty(property, value);
    }
    return true;
}
