// SPDX-License-Identifier: MIT
#include "platform/components/tgesturemanager.h"

#include <algorithm>
#include <cmath>

#include "gestures/stroke_recogniser.h"
#include "platform/components/tcontrol.h"

// Keeps each registered control's gesture list and turns a finished stroke into that control's
// gesture event. Registering again replaces the list, so a control has at most one entry.
// StrokeEnded gives the stroke and the list to the recogniser and raises a match through
// DoGesture.
void TGestureManager::RegisterControl(TControl& control,
                                      std::span<const gestures::GestureId> gestureIds) {
    UnregisterControl(control);
    std::erase_if(entries_, [](const Entry& e) { return e.alive.isNull(); });
    entries_.push_back({&control, &control.Widget(), {gestureIds.begin(), gestureIds.end()}});
}

void TGestureManager::UnregisterControl(const TControl& control) {
    std::erase_if(entries_, [&control](const Entry& e) { return e.control == &control; });
}

const TGestureManager::Entry* TGestureManager::find(const TControl& control) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&control](const Entry& e) {
        // A new control may reuse a destroyed one's address, so the address alone could match a
        // stale entry.
        return e.control == &control && !e.alive.isNull();
    });
    return found == entries_.end() ? nullptr : &*found;
}

std::span<const gestures::GestureId> TGestureManager::RegisteredGestures(
    const TControl& control) const {
    const Entry* entry = find(control);
    if (entry == nullptr) {
        return {};
    }
    // A view of the entry's own list, to be used before entries_ next changes.
    return entry->gestureIds;
}

bool TGestureManager::StrokeEnded(TControl& control,
                                  std::span<const gestures::StrokePoint> stroke) {
    if (stroke.empty()) {
        return false;
    }
    const std::span<const gestures::GestureId> registered = RegisteredGestures(control);
    if (registered.empty()) {
        return false;
    }
    const std::optional<gestures::GestureId> match = gestures::recogniseStroke(stroke, registered);
    if (!match) {
        return false;
    }
    TGestureEventInfo info;
    info.GestureID = *match;
    // The event is placed where the stroke began; 12.5 rounds to 13.
    info.Location = {static_cast<std::int32_t>(std::lround(stroke.front().x)),
                     static_cast<std::int32_t>(std::lround(stroke.front().y))};
    control.DoGesture(info);
    // True means a match was raised, even if the handler left Handled false.
    return true;
}
