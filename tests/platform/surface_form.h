// SPDX-License-Identifier: MIT
// A small window for testing the component layer: one panel with its own gesture manager and
// a memo, built from settings that each test may change before the window is built.
#pragma once

#include <vector>

#include "gestures/catalogue.h"
#include "platform/components/tform.h"
#include "platform/components/tgesturemanager.h"
#include "platform/components/tmemo.h"
#include "platform/components/tpanel.h"

// Gives component tests a ready window and a record of the gestures it raised. A test adjusts a
// SurfaceLayout, or takes the defaults, and passes it to TSurface, which builds the form first and
// then its children from the matching parts. The constructor connects the pad to the gesture
// manager and installs a handler that stores each call for later checks.
struct SurfaceLayout {
    TFormSettings form = {.name = QStringLiteral("Surface"),
                          .caption = QStringLiteral("Surface"),
                          .clientSize = {500, 400},
                          .color = clBtnFace,
                          .font = {}};
    TPanelSettings pad = {
        .control = {.name = QStringLiteral("Pad"), .bounds = {10, 20, 380, 360}, .touch = {}},
        .caption = QStringLiteral("Pad"),
        .color = clSilver,
        .parentBackground = false};
    TMemoSettings log = {
        .control = {.name = QStringLiteral("Log"), .bounds = {400, 20, 90, 360}, .touch = {}}};
    std::vector<gestures::GestureId> padGestures = {gestures::sgiRight, gestures::sgiDown};
};

class TSurface : public TForm {
public:
    // The default layout allows construction from an owner alone. The layout is read only during
    // construction, so a temporary is fine.
    explicit TSurface(TApplication* owner, const SurfaceLayout& layout = {})
        : TForm(owner, layout.form),
          Pad(new TPanel(this, layout.pad)),
          Log(new TMemo(this, layout.log)),
          Gestures(new TGestureManager(this)) {
        Gestures->RegisterControl(*Pad, layout.padGestures);
        Pad->Touch.SetGestureManager(Gestures);
        Pad->OnGesture = [this](TObject* sender, const TGestureEventInfo& info, bool& handled) {
            senders.push_back(sender);
            events.push_back(info);
            // Stores the flag as it was on entry and leaves it unchanged, so the caller sees the
            // gesture as this handler found it.
            handledOnEntry.push_back(handled);
        };
    }

    // The pointers are fixed for the window's life, and the children go when it does: don't delete
    // them separately.
    TPanel* const Pad;
    TMemo* const Log;
    TGestureManager* const Gestures;

    // These three grow together, so the same index in each describes one call of the handler.
    std::vector<TObject*> senders;
    std::vector<TGestureEventInfo> events;
    std::vector<bool> handledOnEntry;
};
