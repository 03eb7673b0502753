// SPDX-License-Identifier: MIT
#include "platform/components/ttouchmanager.h"

#include "platform/components/tcontrol.h"
#include "platform/components/tgesturemanager.h"

TTouchManager::~TTouchManager() {
    // Does nothing if the manager was destroyed first, since the QPointer is then null.
    SetGestureManager(nullptr);
}

void TTouchManager::Apply(const TTouchSettings& settings) {
    interactiveGestures_ = settings.interactiveGestures;
    interactiveGestureOptions_ = settings.interactiveGestureOptions;
    // Written directly, because SetTabletOptions would also clear parentTabletOptions_.
    tabletOptions_ = settings.tabletOptions;
    parentTabletOptions_ = settings.parentTabletOptions;
}

void TTouchManager::SetGestureManager(TGestureManager* manager) {
    // Without this return, setting the same manager again would drop the control's registered
    // gestures.
    if (manager == gestureManager_) {
        return;
    }
    if (gestureManager_ != nullptr) {
        gestureManager_->UnregisterControl(control_);
    }
    gestureManager_ = manager;
}

void TTouchManager::SetTabletOptions(TTabletOptions options) {
    tabletOptions_ = options;
    parentTabletOptions_ = false;
}

// Climbs from parent to parent until a control uses its own options; one without a parent control
// falls back to its own, even while parentTabletOptions_ is true.
TTabletOptions TTouchManager::EffectiveTabletOptions() const {
    if (parentTabletOptions_) {
        if (const TControl* parent = control_.ParentControl()) {
            return parent->Touch.EffectiveTabletOptions();
        }
    }
    return tabletOptions_;
}
