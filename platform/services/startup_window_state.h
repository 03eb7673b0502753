// SPDX-License-Identifier: MIT
// How the program was asked to show its first window: normal, minimised or maximised.
#pragma once

#include <Qt>

[[nodiscard]] Qt::WindowState startupWindowState();
