// SPDX-License-Identifier: MIT
// The members of a control's touch settings, with the names the layout description uses.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/tset.h"

// Multi-touch gestures a control asks for.
enum class TInteractiveGesture { igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap };
using TInteractiveGestures = TSet<TInteractiveGesture>;

enum class TInteractiveGestureOption { igoPanInertia, igoParentPassthrough };
using TInteractiveGestureOptions = TSet<TInteractiveGestureOption>;

// Pen behaviour: press-and-hold stands for a right click.
enum class TTabletOption { toPressAndHold };
using TTabletOptions = TSet<TTabletOption>;

inline constexpr std::array<std::pair<std::string_view, TInteractiveGesture>, 5>
    kInteractiveGestureNames = {{
        {"igZoom", TInteractiveGesture::igZoom},
        {"igPan", TInteractiveGesture::igPan},
        {"igRotate", TInteractiveGesture::igRotate},
        {"igTwoFingerTap", TInteractiveGesture::igTwoFingerTap},
        {"igPressAndTap", TInteractiveGesture::igPressAndTap},
    }};

inline constexpr std::array<std::pair<std::string_view, TInteractiveGestureOption>, 2>
    kInteractiveGestureOptionNames = {{
        {"igoPanInertia", TInteractiveGestureOption::igoPanInertia},
        {"igoParentPassthrough", TInteractiveGestureOption::igoParentPassthrough},
    }};

inline constexpr std::array<std::pair<std::string_view, TTabletOption>, 1> kTabletOptionNames = {{
    {"toPressAndHold", TTabletOption::toPressAndHold},
}};
