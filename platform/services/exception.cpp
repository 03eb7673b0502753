// SPDX-License-Identifier: MIT
#include "platform/services/exception.h"

#include <utility>

// Keeps the message and a UTF-8 copy, made from message_ because the parameter has already been
// moved from.
Exception::Exception(QString message)
    : message_(std::move(message)), utf8_(message_.toStdString()) {}
