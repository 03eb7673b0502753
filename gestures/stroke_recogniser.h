// SPDX-License-Identifier: MIT
// Matches one finished stroke against the standard gestures registered for a control.
#pragma once

#include <optional>
#include <span>

#include "gestures/catalogue.h"
#include "gestures/stroke.h"

namespace gestures {

namespace detail {
struct RecogniserModel;
}

// The registered gesture that the stroke matches, or nothing. Only numbers in `registered`
// can be answered; the answer depends on nothing but the two arguments.
[[nodiscard]] std::optional<GestureId> recogniseStroke(std::span<const StrokePoint> stroke,
                                                       std::span<const GestureId> registered);

// The same with a given model in place of the shipped one (training and evaluation use it).
// Every class of the model competes, registered or not, so a square never turns into a
// circle just because only the circle is registered.
[[nodiscard]] std::optional<GestureId> recogniseStroke(std::span<const StrokePoint> stroke,
                                                       std::span<const GestureId> registered,
                                                       const detail::RecogniserModel& model);

}  // namespace gestures
