// SPDX-License-Identifier: MIT
// A control's touch settings: which gesture manager recognises its strokes, which multi-touch
// gestures it takes and how a pen behaves on it.
#pragma once

#include <QPointer>

#include "gestures/interactive_gesture.h"
#include "platform/components/tgesturemanager.h"
#include "platform/components/touch_options.h"
#include "platform/components/ttouchsettings.h"

class TControl;

class TTouchManager {
public:
    // A member of `control`, so the control outlives it.
    explicit TTouchManager(TControl& control) : control_(control) {}
    // The control's gestures leave its gesture manager with it.
    ~TTouchManager();
    TTouchManager(const TTouchManager&) = delete;
    TTouchManager& operator=(const TTouchManager&) = delete;

    void Apply(const TTouchSettings& settings);

    // Nothing once the manager is destroyed.
    [[nodiscard]] TGestureManager* GestureManager() const { return gestureManager_; }
    // A control leaving a manager leaves the gestures registered for it there too.
    void SetGestureManager(TGestureManager* manager);

    [[nodiscard]] gestures::InteractiveGestureSet InteractiveGestures() const {
        return interactiveGestures_;
    }
    void SetInteractiveGestures(gestures::InteractiveGestureSet gestures) {
        interactiveGestures_ = gestures;
    }

    [[nodiscard]] TInteractiveGestureOptions InteractiveGestureOptions() const {
        return interactiveGestureOptions_;
    }
    void SetInteractiveGestureOptions(TInteractiveGestureOptions options) {
        interactiveGestureOptions_ = options;
    }

    [[nodiscard]] TTabletOptions TabletOptions() const { return tabletOptions_; }
    // Setting the control's own tablet options stops it taking its parent's.
    void SetTabletOptions(TTabletOptions options);
    [[nodiscard]] bool ParentTabletOptions() const { return parentTabletOptions_; }
    void SetParentTabletOptions(bool fromParent) { parentTabletOptions_ = fromParent; }
    // The tablet options in force: the parent control's while ParentTabletOptions holds.
    [[nodiscard]] TTabletOptions EffectiveTabletOptions() const;

private:
    TControl& control_;
    QPointer<TGestureManager> gestureManager_;
    gestures::InteractiveGestureSet interactiveGestures_;
    TInteractiveGestureOptions interactiveGestureOptions_ = igoParentPassthrough;
    TTabletOptions tabletOptions_ = toPressAndHold;
    bool parentTabletOptions_ = true;
};
