// SPDX-License-Identifier: MIT
// A small window for testing the component layer: one panel with its own gesture manager and
// a memo, described by data that each test may change before the window is built.
#pragma once

#include <array>
#include <vector>

#include "platform/components/tform.h"
#include "platform/components/tgesturemanager.h"
#include "platform/components/tmemo.h"
#include "platform/components/tpanel.h"

inline LayoutDescription surfaceLayout() {
    return {
        .name = "Surface",
        .properties = {{"ClientWidth", "500"}, {"ClientHeight", "400"}, {"Caption", "Surface"}},
        .components =
            {
                {"Pad",
                 "TPanel",
                 {{"Left", "10"},
                  {"Top", "20"},
                  {"Width", "380"},
                  {"Height", "360"},
                  {"Caption", "Pad"},
                  {"Color", "clSilver"},
                  {"ParentBackground", "False"},
                  {"Touch.GestureManager", "Gestures"},
                  {"OnGesture", "PadGesture"}}},
                {"Log",
                 "TMemo",
                 {{"Left", "400"}, {"Top", "20"}, {"Width", "90"}, {"Height", "360"}}},
                {"Gestures", "TGestureManager", {{"GestureData", "Pad: sgiRight, sgiDown"}}},
            },
    };
}

class TSurface : public TForm {
public:
    TSurface(TComponent* owner, const LayoutDescription& layout)
        : TForm(owner, layout, kHandlers) {}

    void PadGesture(TObject* sender, const TGestureEventInfo& info, bool& handled) {
        senders.push_back(sender);
        events.push_back(info);
        handledOnEntry.push_back(handled);
    }

    std::vector<TObject*> senders;
    std::vector<TGestureEventInfo> events;
    std::vector<bool> handledOnEntry;

private:
    static constexpr std::array kHandlers = {
        publishGestureHandler<TSurface, &TSurface::PadGesture>("PadGesture"),
    };
};
