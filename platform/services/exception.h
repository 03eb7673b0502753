// SPDX-License-Identifier: MIT
// The one failure type of the program; everything that is shown to the user derives from it.
#pragma once

#include <QString>
#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(QString message);

    [[nodiscard]] const QString& Message() const noexcept { return message_; }
    [[nodiscard]] const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;  // kept so what() can hand out a pointer that outlives the call
};
