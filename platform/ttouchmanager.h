// SPDX-License-Identifier: MIT
// A control's touch settings: which gesture manager recognises its strokes, which multi-touch
// gestures it takes and how a pen behaves on it.
#pragma once

#include <string_view>

#include "platform/touch_options.h"

class LayoutValue;
class TControl;
class TGestureManager;

class TTouchManager {
public:
    explicit TTouchManager(TControl& control) : control_(control) {}
    ~TTouchManager();
    TTouchManager(const TTouchManager&) = delete;
    TTouchManager& operator=(const TTouchManager&) = delete;

    [[nodiscard]] TGestureManager* GestureManager() const { return gestureManager_; }
    void SetGestureManager(TGestureManager* manager);

    [[nodiscard]] TInteractiveGestures InteractiveGestures() const { return interactiveGestures_; }
    void SetInteractiveGestures(TInteractiveGestures gestures) { interactiveGestures_ = gestures; }

    [[nodiscard]] TInteractiveGestureOptions InteractiveGestureOptions() const {
        return interactiveGestureOptions_;
    }
    void SetInteractiveGestureOptions(TInteractiveGestureOptions options) {
        interactiveGestureOptions_ = options;
    }

    [[nodiscard]] TTabletOptions TabletOptions() const { return tabletOptions_; }
    void SetTabletOptions(TTabletOptions options);
    [[nodiscard]] bool ParentTabletOptions() const { return parentTabletOptions_; }
    void SetParentTabletOptions(bool fromParent) { parentTabletOptions_ = fromParent; }
    // The tablet options in force: the parent control's while ParentTabletOptions holds.
    [[nodiscard]] TTabletOptions EffectiveTabletOptions() const;

    // `property` without the "Touch." in front; false for a name it does not know.
    bool SetLayoutProperty(std::string_view property, const LayoutValue& value);

private:
    friend class TGestureManager;  // clears the link when the manager goes first

    TControl& control_;
    TGestureManager* gestureManager_ = nullptr;
    TInteractiveGestures interactiveGestures_;
    TInteractiveGestureOptions interactiveGestureOptions_{
        TInteractiveGestureOption::igoParentPassthrough};
    TTabletOptions tabletOptions_{TTabletOption::toPressAndHold};
    bool parentTabletOptions_ = true;
};
