// SPDX-License-Identifier: MIT
// What the desktop knows the program's windows by: their icon and the desktop entry they
// belong to.
#pragma once

// Gives every window the program's icon, drawn from its resources, and names the desktop entry
// (the application id), which Wayland shells match windows to for their name and icon. Needs the
// Qt application to exist.
void applyDesktopIdentity();
