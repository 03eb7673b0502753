// SPDX-License-Identifier: MIT
// What every visible component has beside its Qt widget: a place on its parent, a tab
// position, touch settings and the gesture event.
#pragma once

#include <QWidget>
#include <string_view>

#include "platform/gesture_event_info.h"
#include "platform/tcomponent.h"
#include "platform/ttouchmanager.h"

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner) : TComponent(owner) {}

    [[nodiscard]] virtual QWidget& Widget() = 0;
    [[nodiscard]] const QWidget& Widget() const { return const_cast<TControl*>(this)->Widget(); }
    // The control this one sits on, or nothing for a window.
    [[nodiscard]] TControl* ParentControl() const;

    [[nodiscard]] int Left() const { return Widget().x(); }
    [[nodiscard]] int Top() const { return Widget().y(); }
    [[nodiscard]] int Width() const { return Widget().width(); }
    [[nodiscard]] int Height() const { return Widget().height(); }
    void SetBounds(int left, int top, int width, int height);

    [[nodiscard]] int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    // Raises OnGesture with this control as Sender; returns Handled as the handler left it.
    // Whatever the handler throws is shown to the user and goes no further.
    bool DoGesture(const TGestureEventInfo& info);

    bool SetLayoutProperty(std::string_view property, const LayoutValue& value) override;

    // The desktop's colours changed (a light/dark or high-contrast switch): a control showing
    // a system colour looks it up again, one with a colour of its own keeps it. The window
    // calls this for itself and every control it owns.
    virtual void SystemColorsChanged() {}

    TTouchManager Touch{*this};
    TGestureEvent OnGesture;

private:
    int tabOrder_ = -1;
};
