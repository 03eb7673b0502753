// SPDX-License-Identifier: MIT
// What every visible component has beside its Qt widget: touch settings and the gesture event.
// A control is a Qt widget first; its parent widget owns it, and the control it sits on is its
// parent widget.
#pragma once

#include <QWidget>

#include "platform/components/tcontrolsettings.h"
#include "platform/components/tgestureeventinfo.h"
#include "platform/components/ttouchmanager.h"

class TControl {
public:
    TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl() = default;

    [[nodiscard]] virtual QWidget& Widget() = 0;
    [[nodiscard]] const QWidget& Widget() const { return const_cast<TControl*>(this)->Widget(); }
    // The control this one sits on, or nothing for a window.
    [[nodiscard]] TControl* ParentControl() const;

    // Raises OnGesture with this control as Sender; returns Handled as the handler left it.
    // Whatever the handler throws is shown to the user and goes no further.
    bool DoGesture(const TGestureEventInfo& info);

    // The desktop's colours changed (a light/dark or high-contrast switch): a control showing
    // a system colour looks it up again, one with a colour of its own keeps it. The window
    // calls this for itself and every control on it.
    virtual void SystemColorsChanged() {}

    TTouchManager Touch{*this};
    TGestureEvent OnGesture;

protected:
    // Name, place and touch settings; for the constructor of a control, once its widget exists.
    void ApplyControlSettings(const TControlSettings& settings);
};
