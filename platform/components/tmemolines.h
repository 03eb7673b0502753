// SPDX-License-Identifier: MIT
// The lines of a memo, as a list a program appends to.
#pragma once

#include <QString>

class QPlainTextEdit;

class TMemoLines {
public:
    // A member of the memo whose text it is, so the memo outlives it.
    explicit TMemoLines(QPlainTextEdit& edit) : edit_(edit) {}

    // Adds one line at the end; earlier lines stay. When the view showed the end it follows
    // the new line, otherwise it stays where the user scrolled to.
    void Append(const QString& line);
    [[nodiscard]] int Count() const;
    [[nodiscard]] QString operator[](int index) const;
    [[nodiscard]] QString Text() const;
    void Clear();

private:
    QPlainTextEdit& edit_;
};
