// SPDX-License-Identifier: MIT
// Holds, for each control, the standard gestures registered for it, in order, and turns a
// finished stroke on that control into its gesture event.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "gestures/catalogue.h"
#include "gestures/stroke.h"
#include "platform/tcomponent.h"

class TControl;

class TGestureManager : public TComponent {
public:
    static constexpr std::string_view kClassName = "TGestureManager";

    explicit TGestureManager(TComponent* owner) : TComponent(owner) {}
    ~TGestureManager() override;

    // Replaces the gestures registered for the control.
    void RegisterControl(TControl& control, std::vector<gestures::GestureId> gestureIds);
    void UnregisterControl(const TControl& control);
    [[nodiscard]] std::span<const gestures::GestureId> RegisteredGestures(
        const TControl& control) const;

    // A stroke made on the control has ended. On a match with one of the control's registered
    // gestures the control raises OnGesture once: the gesture's number, Location the stroke's
    // first point in the control's client coordinates, everything else 0. Returns whether
    // a gesture was raised.
    bool StrokeEnded(TControl& control, std::span<const gestures::StrokePoint> stroke);

    // "GestureData" = "Panel1: sgiCircle, sgiLeft, ...": registers those gestures for that
    // control, in that order. Left and Top place it on the designer's canvas only.
    bool SetLayoutProperty(std::string_view property, const LayoutValue& value) override;

private:
    friend class TTouchManager;

    struct Entry {
        const TControl* control;
        std::vector<gestures::GestureId> gestureIds;
    };

    void attach(TControl& control);
    void detach(TControl& control);

    std::vector<Entry> entries_;
    std::vector<TControl*> users_;  // controls whose Touch.GestureManager is this one
};
