// SPDX-License-Identifier: MIT
// A modal message box with one text and an OK button.
#pragma once

#include <QString>

// Returns when the user has closed the box.
void ShowMessage(const QString& text);
