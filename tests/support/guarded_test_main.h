// SPDX-License-Identifier: MIT
// A QTest main that runs the tests inside the program's own Qt application, so exceptions
// thrown by event handlers meet the same guard as in the program.
#pragma once

#include <QTest>

#include "platform/services/guarded_application.h"

#define GS_GUARDED_TEST_MAIN(TestClass)             \
    int main(int argc, char** argv) {               \
        GuardedApplication application(argc, argv); \
        TestClass test;                             \
        return QTest::qExec(&test, argc, argv);     \
    }
