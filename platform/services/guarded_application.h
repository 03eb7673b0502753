// SPDX-License-Identifier: MIT
// The Qt application that the program runs in. An exception thrown while one event is handled
// stops at the event's dispatch: it is shown through the application object and the event
// loop goes on. Qt's caller never sees it.
#pragma once

#include <QApplication>

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};
