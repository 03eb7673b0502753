// SPDX-License-Identifier: MIT
#include <QtGui/qwindowdefs.h>

#include "app/startup.h"
#include "app/unit1.h"
#include "platform/components/tapplication.h"

// The program takes no command line. The parameters are here for Windows: Qt's entry point
// there calls main under another name (qwindowdefs.h renames it), with exactly this signature.
int main(int /*argc*/, char** /*argv*/) {
    TApplication application(QStringLiteral("gesturescope"), QStringLiteral(GESTURESCOPE_VERSION));
    return startUp(Form1);
}
