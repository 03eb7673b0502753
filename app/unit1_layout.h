// SPDX-License-Identifier: MIT
// The layout description of the main window.
#pragma once

#include "platform/layout_description.h"

[[nodiscard]] const LayoutDescription& form1Layout();
