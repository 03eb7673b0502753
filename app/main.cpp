// SPDX-License-Identifier: MIT
#include "app/startup.h"
#include "app/unit1.h"
#include "platform/components/tapplication.h"

int main() {
    TApplication application(QStringLiteral("gesturescope"), QStringLiteral(GESTURESCOPE_VERSION));
    return startUp(Form1);
}
