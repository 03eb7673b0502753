// SPDX-License-Identifier: MIT
#include "tools/gesture_list.h"

#include <string>

#include "gestures/standard_gestures.h"
#include "tools/command_line.h"

namespace tools {

// Turns an option's text into gesture ids: `all` follows the table's order and leaves out entries
// whose form is `None`, while a list is looked up word by word and throws at the first bad one, so
// the caller gets a full list or none.
std::vector<gestures::GestureId> gestureListOf(std::string_view option, std::string_view text) {
    std::vector<gestures::GestureId> ids;
    if (text == "all") {
        for (const gestures::StandardGesture& g : gestures::kStandardGestures) {
            if (g.form != gestures::StrokeForm::None) {
                ids.push_back(g.id);
            }
        }
        return ids;
    }
    for (const std::string_view word : cli::splitList(text)) {
        const std::optional<gestures::GestureId> id = gestures::standardGestureId(word);
        // Finding an id is not enough, since `sgiNoGesture` stands for no gesture and cannot be
        // registered.
        if (!id || *id == gestures::sgiNoGesture) {
            throw cli::UsageError(std::string(option) + ": '" + std::string(word) +
                                  "' is no standard gesture to register (identifiers such as "
                                  "sgiCircle, separated by commas, or all)");
        }
        ids.push_back(*id);
    }
    return ids;
}

}  // namespace tools
