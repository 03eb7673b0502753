// SPDX-License-Identifier: MIT
#include "app/unit1_layout.h"

const LayoutDescription& form1Layout() {
    static const LayoutDescription layout = {
        .name = "Form1",
        .properties =
            {
                {"Left", "0"},
                {"Top", "0"},
                {"Caption", "Form1"},
                {"ClientHeight", "476"},
                {"ClientWidth", "792"},
                {"Color", "clBtnFace"},
                {"Font.Charset", "DEFAULT_CHARSET"},
                {"Font.Color", "clWindowText"},
                {"Font.Height", "-11"},
                {"Font.Name", "Tahoma"},
                {"Font.Style", "[]"},
                {"OldCreateOrder", "False"},
                {"PixelsPerInch", "96"},
                {"TextHeight", "13"},
            },
        .components =
            {
                {"Panel1",
                 "TPanel",
                 {
                     {"Left", "24"},
                     {"Top", "24"},
                     {"Width", "529"},
                     {"Height", "433"},
                     {"Caption", "Panel1"},
                     {"Color", "clSilver"},
                     {"ParentBackground", "False"},
                     {"TabOrder", "0"},
                     {"Touch.GestureManager", "GestureManager1"},
                     {"Touch.InteractiveGestures",
                      "[igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap]"},
                     {"OnGesture", "Panel1Gesture"},
                 }},
                {"Memo1",
                 "TMemo",
                 {
                     {"Left", "576"},
                     {"Top", "24"},
                     {"Width", "193"},
                     {"Height", "433"},
                     {"ScrollBars", "ssVertical"},
                     {"TabOrder", "1"},
                     {"Touch.InteractiveGestures", "[]"},
                     {"Touch.InteractiveGestureOptions", "[]"},
                     {"Touch.ParentTabletOptions", "False"},
                     {"Touch.TabletOptions", "[toPressAndHold]"},
                 }},
                {"GestureManager1",
                 "TGestureManager",
                 {
                     {"GestureData",
                      "Panel1: sgiCircle, sgiLeft, sgiRight, sgiUp, sgiDown, sgiTriangle, "
                      "sgiSquare, sgiCheck"},
                     {"Left", "80"},
                     {"Top", "64"},
                 }},
            },
    };
    return layout;
}
