// SPDX-License-Identifier: MIT
#include "platform/ttouchmanager.h"

#include "platform/layout_value.h"
#include "platform/tcontrol.h"
#include "platform/tgesturemanager.h"

// Holds a control's touch settings and keeps its gesture manager informed. Changing the manager
// detaches the control from the old one before attaching it to the new one, and destruction takes
// the same path with null. Pen options are the control's own or, while parentTabletOptions_ holds,
// those of its parent.
TTouchManager::~TTouchManager() {
    SetGestureManager(nullptr);
}

void TTouchManager::SetGestureManager(TGestureManager* manager) {
    // Without this return, setting the same manager twice would detach and attach the control
    // again.
    if (manager == gestureManager_) {
        return;
    }
    if (gestureManager_ != nullptr) {
        gestureManager_->detach(control_);
    }
    gestureManager_ = manager;
    if (gestureManager_ != nullptr) {
        gestureManager_->attach(control_);
    }
}

void TTouchManager::SetTabletOptions(TTabletOptions options) {
    tabletOptions_ = options;
    // Without this, a control with a parent would go on using the parent's options.
    parentTabletOptions_ = false;
}

TTabletOptions TTouchManager::EffectiveTabletOptions() const {
    if (parentTabletOptions_) {
        if (const TControl* parent = control_.ParentControl()) {
            // Climbs until a control uses its own options or has no parent.
            return parent->Touch.EffectiveTabletOptions();
        }
    }
    return tabletOptions_;
}

bool TTouchManager::SetLayoutProperty(std::string_view property, const LayoutValue& value) {
    if (property == "GestureManager") {
        SetGestureManager(value.toComponent<TGestureManager>());
    } else if (property == "InteractiveGestures") {
        SetInteractiveGestures(value.toSet(kInteractiveGestureNames));
    } else if (property == "InteractiveGestureOptions") {
        SetInteractiveGestureOptions(value.toSet(kInteractiveGestureOptionNames));
    } else if (property == "TabletOptions") {
        // Read as written: a later ParentTabletOptions still decides where they come from.
        tabletOptions_ = value.toSet(kTabletOptionNames);
    } else if (property == "ParentTabletOptions") {
        SetParentTabletOptions(value.toBool());
    } else {
        return false;
    }
    return true;
}
