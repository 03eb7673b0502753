// SPDX-License-Identifier: MIT
#include "platform/components/tmemolines.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A document always holds one block; empty, it holds no line.
bool isEmpty(const QTextDocument& document) {
    return document.blockCount() == 1 && document.firstBlock().length() <= 1;
}

}  // namespace

void TMemoLines::Append(const QString& line) {
    QScrollBar& bar = *edit_.verticalScrollBar();
    const bool followEnd = bar.value() == bar.maximum();

    // The program's lines are not the user's edits, so they stay out of the undo history: the
    // user's Ctrl+Z cannot take them away, and the history does not grow with every line of a
    // long session. Switching the history off clears it, so what the user typed before this
    // line can no longer be undone, as when a program writes into a native edit control.
    QTextDocument& document = *edit_.document();
    const bool undoWasEnabled = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);

    // A cursor of our own: the user's cursor and selection stay where they are, and nothing
    // but the new line is laid out again.
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (!isEmpty(document)) {
        cursor.insertBlock();
    }
    cursor.insertText(line);
    cursor.endEditBlock();

    document.setUndoRedoEnabled(undoWasEnabled);

    if (followEnd) {
        bar.setValue(bar.maximum());
    }
}

int TMemoLines::Count() const {
    const QTextDocument& document = *edit_.document();
    return isEmpty(document) ? 0 : document.blockCount();
}

QString TMemoLines::operator[](int index) const {
    return edit_.document()->findBlockByNumber(index).text();
}

QString TMemoLines::Text() const {
    return edit_.toPlainText();
}

void TMemoLines::Clear() {
    edit_.clear();
}
