// SPDX-License-Identifier: MIT
#include "platform/tcontrol.h"

#include <limits>

#include "platform/layout_value.h"
#include "platform/services/show_current_exception.h"

namespace {

constexpr std::string_view kTouchPrefix = "Touch.";
constexpr int kLargestExtent = std::numeric_limits<int>::max() / 4;

}  // namespace

TControl* TControl::ParentControl() const {
    return dynamic_cast<TControl*>(Widget().parentWidget());
}

void TControl::SetBounds(int left, int top, int width, int height) {
    Widget().setGeometry(left, top, width, height);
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
        OnGesture(this, info, handled);
    } catch (...) {
        showCurrentException();
    }
    return handled;
}

bool TControl::SetLayoutProperty(std::string_view property, const LayoutValue& value) {
    QWidget& widget = Widget();
    if (property == "Left") {
        widget.move(value.toInt(), widget.y());
    } else if (property == "Top") {
        widget.move(widget.x(), value.toInt());
    } else if (property == "Width") {
        widget.resize(value.toInt(0, kLargestExtent), widget.height());
    } else if (property == "Height") {
        widget.resize(widget.width(), value.toInt(0, kLargestExtent));
    } else if (property == "TabOrder") {
        SetTabOrder(value.toInt(0, std::numeric_limits<int>::max()));
    } else if (property == "OnGesture") {
        OnGesture = value.toGestureHandler();
    } else if (property.starts_with(kTouchPrefix)) {
        return Touch.SetLayoutProperty(property.substr(kTouchPrefix.size()), value);
    } else {
        return TComponent::SetLayoutProperty(property, value);
    }
    return true;
}
