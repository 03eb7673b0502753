// SPDX-License-Identifier: MIT
// The main window: a gesture panel on the left, the log on the right.
#pragma once

#include "platform/components/tform.h"
#include "platform/components/tgestureeventinfo.h"
#include "platform/components/tgesturemanager.h"
#include "platform/components/tmemo.h"
#include "platform/components/tpanel.h"

class TForm1 : public TForm {
public:  // the window's components, created by its constructor from its layout; Qt owns them
    TPanel* const Panel1;
    TMemo* const Memo1;
    TGestureManager* const GestureManager1;
    void Panel1Gesture(TObject* Sender, const TGestureEventInfo& EventInfo, bool& Handled);

public:
    // Builds the window from its layout (app/unit1_layout.cpp).
    explicit TForm1(TApplication* AOwner);
};

extern TForm1* Form1;
