// SPDX-License-Identifier: MIT
// The main window: a gesture panel on the left, the log on the right.
#pragma once

#include "platform/gesture_event_info.h"
#include "platform/tform.h"
#include "platform/tgesturemanager.h"
#include "platform/tmemo.h"
#include "platform/tpanel.h"

class TForm1 : public TForm {
public:  // published: created and bound from the layout description
    TPanel* Panel1 = Published<TPanel>("Panel1");
    TMemo* Memo1 = Published<TMemo>("Memo1");
    TGestureManager* GestureManager1 = Published<TGestureManager>("GestureManager1");
    void Panel1Gesture(TObject* Sender, const TGestureEventInfo& EventInfo, bool& Handled);

public:
    explicit TForm1(TComponent* AOwner);
};

extern TForm1* Form1;
