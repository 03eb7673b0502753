// SPDX-License-Identifier: MIT
#include "gestures/detail/recogniser_model.h"

#include <algorithm>

#include "gestures/main_window_gestures.h"

namespace gestures::detail {

bool onlyMainWindowGestures(std::span<const GestureId> registered) {
    return std::all_of(registered.begin(), registered.end(), [](GestureId id) {
        return std::find(kMainWindowGestures.begin(), kMainWindowGestures.end(), id) !=
               kMainWindowGestures.end();
    });
}

const ShapeNetworks& networksFor(const RecogniserModel& model,
                                 std::span<const GestureId> registered) {
    // A model learnt for one set alone (as loo-eval learns them) judges with the one it has.
    if (onlyMainWindowGestures(registered) && model.mainWindow.learnt()) {
        return model.mainWindow;
    }
    return model.everyGesture.learnt() ? model.everyGesture : model.mainWindow;
}

}  // namespace gestures::detail
