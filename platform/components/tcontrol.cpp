// SPDX-License-Identifier: MIT
#include "platform/components/tcontrol.h"

#include "platform/services/show_current_exception.h"

TControl* TControl::ParentControl() const {
    return dynamic_cast<TControl*>(Widget().parentWidget());
}

void TControl::ApplyControlSettings(const TControlSettings& settings) {
    QWidget& widget = Widget();
    widget.setObjectName(settings.name);
    widget.setGeometry(settings.bounds);
    Touch.Apply(settings.touch);
}

bool TControl::DoGesture(const TGestureEventInfo& info) {
    bool handled = false;
    if (!OnGesture) {
        return handled;
    }
    // A handler's failure is shown here, in our own frame: unwinding through Qt's event
    // dispatch would skip the destructors of Qt's locals. The application's event guard stays
    // behind this for anything else.
    try {
        OnGesture(&Widget(), info, handled);
    } catch (...) {
        showCurrentException();
    }
    return handled;
}
