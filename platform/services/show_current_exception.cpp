// SPDX-License-Identifier: MIT
#include "platform/services/show_current_exception.h"

#include <exception>

#include "platform/components/tapplication.h"
#include "platform/services/exception.h"

namespace {

void show(const Exception& exception) {
    if (Application != nullptr) {
        Application->ShowException(exception);
    } else {
        presentInMessageBox(TMessageKind::Exception, exception.Message());
    }
}

}  // namespace

void showCurrentException() noexcept {
    try {
        throw;
    } catch (const Exception& exception) {
        show(exception);
    } catch (...) {
        // Anything that is not ours carries no message we could trust to mean something.
        show(Exception(QString()));
    }
}
