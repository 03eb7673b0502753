// SPDX-License-Identifier: MIT
#include "platform/components/tmemo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>

TMemo::TMemo(QWidget* parent, const TMemoSettings& settings) : QPlainTextEdit(parent) {
    ApplyControlSettings(settings.control);
    applyPalette();
    SetScrollBars(settings.scrollBars);
    SetWordWrap(settings.wordWrap);
    // A memo that is not told to want tabs leaves Tab to move the focus on.
    setTabChangesFocus(true);
}

// The window's colour changes with every gesture; the memo's frame and scroll bar keep the
// desktop's look instead of taking it on.
void TMemo::applyPalette() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    setPalette(palette);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    // Tab and Shift+Tab reach this only when no other control took the focus (Qt offers them to
    // the focus chain first); the focus then stays here, and a tab must not be typed instead.
    const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tabKey && tabChangesFocus() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::SetScrollBars(TScrollStyle style) {
    scrollBars_ = style;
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
