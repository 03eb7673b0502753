// SPDX-License-Identifier: MIT
// The registered set on a tool's command line: standard identifiers separated by commas, or
// `all` for every standard gesture.
#pragma once

#include <string_view>
#include <vector>

#include "gestures/catalogue.h"

namespace tools {

// The gestures `text` names, in its order; a cli::UsageError naming `option` and the word it
// does not know (sgiNoGesture is no gesture to register, and an empty word is no identifier).
[[nodiscard]] std::vector<gestures::GestureId> gestureListOf(std::string_view option,
                                                             std::string_view text);

}  // namespace tools
