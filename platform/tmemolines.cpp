// SPDX-License-Identifier: MIT
#include "platform/tmemolines.h"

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

    // A cursor of our own: the user's cursor and selection stay where they are, and nothing
    // but the new line is laid out again.
    QTextDocument& document = *edit_.document();
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (!isEmpty(document)) {
        cursor.insertBlock();
    }
    cursor.insertText(line);
    cursor.endEditBlock();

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
