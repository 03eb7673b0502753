// SPDX-License-Identifier: MIT
#include "platform/guarded_application.h"

#include "platform/exception.h"
#include "platform/tapplication.h"

namespace {

void show(const Exception& exception) {
    if (Application != nullptr) {
        Application->ShowException(exception);
    } else {
        presentInMessageBox(TMessageKind::Exception, exception.Message());
    }
}

}  // namespace

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception& exception) {
        show(exception);
    } catch (...) {
        // Anything that is not ours carries no message we could trust to mean something.
        show(Exception(QString()));
    }
    return false;
}
