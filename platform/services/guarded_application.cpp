// SPDX-License-Identifier: MIT
#include "platform/services/guarded_application.h"

#include "platform/services/show_current_exception.h"

// Each event passes through here; a throwing handler ends in a shown message and a false result.
bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentException();
    }
    return false;
}
