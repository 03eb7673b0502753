// SPDX-License-Identifier: MIT
// The program's start-up: prepare the application object and its icon, create the main window,
// run the event loop until the window is closed. Whatever escapes is shown, and the exit code
// is 0.
#pragma once

#include "app/desktop_identity.h"
#include "platform/components/tapplication.h"
#include "platform/services/exception.h"

template <class MainForm>
int startUp(MainForm*& mainForm) noexcept {
    try {
        Application->Initialize();
        applyDesktopIdentity();
        Application->MainFormOnTaskBar = true;
        Application->CreateForm(mainForm);
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(exception);
    } catch (...) {
        Application->ShowException(Exception(QString()));
    }
    return 0;
}
