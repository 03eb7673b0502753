// SPDX-License-Identifier: MIT
#include "platform/services/startup_window_state.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

Qt::WindowState startupWindowState() {
#ifdef Q_OS_WIN
    // A shortcut or another program may start us minimised or maximised; Windows passes that
    // in the start-up information.
    STARTUPINFOW info{};
    info.cb = sizeof(info);
    GetStartupInfoW(&info);
    if ((info.dwFlags & STARTF_USESHOWWINDOW) != 0) {
        switch (info.wShowWindow) {
            case SW_SHOWMINIMIZED:
            case SW_MINIMIZE:
            case SW_SHOWMINNOACTIVE:
            case SW_FORCEMINIMIZE:
                return Qt::WindowMinimized;
            case SW_SHOWMAXIMIZED:
                return Qt::WindowMaximized;
            default:
                break;
        }
    }
#endif
    // Other desktops have no such request; the window manager applies its own rules.
    return Qt::WindowNoState;
}
