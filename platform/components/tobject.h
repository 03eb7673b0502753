// SPDX-License-Identifier: MIT
// The root of every component, and what an event hands over as its Sender: Qt's object, whose
// parent tree owns and destroys the components.
#pragma once

#include <QObject>

using TObject = QObject;
