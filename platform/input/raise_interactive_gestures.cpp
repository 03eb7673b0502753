// SPDX-License-Identifier: MIT
#include "platform/input/raise_interactive_gestures.h"

#include "platform/components/tcontrol.h"
#include "platform/input/interactive_event_info.h"

namespace {

// Offers the gesture to the control and, while it stays unhandled and the control lets it
// through, to the controls it sits on.
void offer(TControl& control, TGestureEventInfo info) {
    for (TControl* target = &control; target != nullptr;) {
        if (target->DoGesture(info)) {
            return;
        }
        if (!target->Touch.InteractiveGestureOptions().testFlag(igoParentPassthrough)) {
            return;
        }
        TControl* parent = target->ParentControl();
        if (parent != nullptr) {
            info.Location.X += target->Widget().x();
            info.Location.Y += target->Widget().y();
        }
        target = parent;
    }
}

}  // namespace

void raiseInteractiveGestures(TControl& control,
                              std::span<const gestures::InteractiveGestureEvent> events) {
    for (const gestures::InteractiveGestureEvent& event : events) {
        offer(control, toGestureEventInfo(event));
    }
}
