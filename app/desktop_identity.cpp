// SPDX-License-Identifier: MIT
#include "app/desktop_identity.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

void applyDesktopIdentity() {
    QGuiApplication::setDesktopFileName(QStringLiteral(GESTURESCOPE_APP_ID));
#ifdef GESTURESCOPE_ICON_SVG
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/" GESTURESCOPE_APP_ID ".svg")));
#else
    // The desktop's SVG drawn at build time at the sizes window managers and task switchers
    // ask for; Qt picks the nearest for each. Read as PNG and nothing else: allowed to guess,
    // Qt loads every image format plugin there is (the SVG one with Qt's SVG library) to ask
    // each whether it reads the file better.
    QIcon icon;
    for (int size : {GESTURESCOPE_ICON_SIZES}) {
        QImageReader reader(QStringLiteral(":/icon/" GESTURESCOPE_APP_ID "-%1.png").arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
#endif
}
