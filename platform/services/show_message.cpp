// SPDX-License-Identifier: MIT
#include "platform/services/show_message.h"

#include "platform/components/tapplication.h"

// Goes through the application object when there is one, otherwise straight to the message box.
void ShowMessage(const QString& text) {
    if (Application != nullptr) {
        Application->Present(TMessageKind::Message, text);
    } else {
        presentInMessageBox(TMessageKind::Message, text);
    }
}
