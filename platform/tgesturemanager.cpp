// SPDX-License-Identifier: MIT
#include "platform/tgesturemanager.h"

#include <algorithm>
#include <cmath>

#include "gestures/stroke_recogniser.h"
#include "platform/layout_value.h"
#include "platform/tcontrol.h"

// Links controls to the gestures registered for them and raises a control's event when a finished
// stroke matches one. Layout text or a direct call fills the entries, and StrokeEnded reads them.
// Controls using this manager are listed separately, so that their pointers to it can be cleared
// here when it goes first.
TGestureManager::~TGestureManager() {
    for (TControl* user : users_) {
        user->Touch.gestureManager_ = nullptr;
    }
}

void TGestureManager::RegisterControl(TControl& control,
                                      std::vector<gestures::GestureId> gestureIds) {
    // Keeps one entry per control, so the lookup by control has a single answer.
    UnregisterControl(control);
    entries_.push_back({&control, std::move(gestureIds)});
}

void TGestureManager::UnregisterControl(const TControl& control) {
    std::erase_if(entries_, [&control](const Entry& e) { return e.control == &control; });
}

// The span points into the control's entry: registering or unregistering any control may
// invalidate it.
std::span<const gestures::GestureId> TGestureManager::RegisteredGestures(
    const TControl& control) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&control](const Entry& e) { return e.control == &control; });
    if (found == entries_.end()) {
        return {};
    }
    return found->gestureIds;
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
    // Rounds to the nearest pixel, halves away from zero: 10.5 becomes 11.
    info.Location = {static_cast<std::int32_t>(std::lround(stroke.front().x)),
                     static_cast<std::int32_t>(std::lround(stroke.front().y))};
    control.DoGesture(info);
    // True means that a gesture matched, even if the control has no handler or the handler left
    // Handled false.
    return true;
}

bool TGestureManager::SetLayoutProperty(std::string_view property, const LayoutValue& value) {
    if (property == "Left" || property == "Top") {
        (void)value.toInt();
        return true;
    }
    if (property != "GestureData") {
        return TComponent::SetLayoutProperty(property, value);
    }
    const std::string_view text = value.text();
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        throw LayoutValueError{};
    }
    const std::vector<std::string_view> controlName = splitLayoutWords(text.substr(0, colon));
    if (controlName.size() != 1) {
        throw LayoutValueError{};
    }
    // The control must already exist, which the form ensures by creating all components before it
    // applies properties.
    auto* control = LayoutValue(controlName.front(), value.context()).toComponent<TControl>();
    std::vector<gestures::GestureId> ids;
    for (std::string_view word : splitLayoutWords(text.substr(colon + 1))) {
        const auto id = gestures::standardGestureId(word);
        // One unknown or repeated gesture refuses the whole value; nothing has been registered
        // yet, so earlier registrations stay.
        if (!id || std::find(ids.begin(), ids.end(), *id) != ids.end()) {
            throw LayoutValueError{};
        }
        ids.push_back(*id);
    }
    RegisterControl(*control, std::move(ids));
    return true;
}

void TGestureManager::attach(TControl& control) {
    users_.push_back(&control);
}

// Drops the control's gestures too, so no entry keeps a pointer to a control that has left.
void TGestureManager::detach(TControl& control) {
    std::erase(users_, &control);
    UnregisterControl(control);
}
