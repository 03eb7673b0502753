// SPDX-License-Identifier: MIT
#include "app/desktop_identity.h"

#include <QApplication>
#include <QIcon>

void applyDesktopIdentity() {
    QGuiApplication::setDesktopFileName(QStringLiteral(GESTURESCOPE_APP_ID));
    // The same SVG the desktop installs: Qt's SVG icon engine draws it sharp at whatever size
    // the window manager or the task switcher asks for.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/" GESTURESCOPE_APP_ID ".svg")));
}
