// SPDX-License-Identifier: MIT
// The ways of drawing that loo-eval scores the strokes left out in: as drawn, backwards, from
// other start points, tilted, squeezed, drawn round again and with samples dropped, each with
// the answer its copies are due.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "gestures/catalogue.h"
#include "gestures/stroke.h"
#include "tools/dev_data.h"

namespace tools {

// A copy of a stroke left out and the gesture it is (nothing for a shape that is no gesture);
// the answer it is due is that gesture's among the registered ones.
struct Copy {
    gestures::Stroke points;
    std::optional<gestures::GestureId> expected;
};

// One way of drawing the held-out strokes: the copies of a stroke it scores (none when the
// variant does not apply to the stroke's shape).
struct Variant {
    const char* name;
    std::function<std::vector<Copy>(const LabelledStroke&)> copies;
};

// The ways of drawing, as drawn first (a nearest-template run scores it alone), for strokes
// scored against the `registered` gestures, which must outlive them.
[[nodiscard]] std::vector<Variant> scoringVariants(std::span<const gestures::GestureId> registered);

// What a stroke of `id` is drawn backwards: a gesture, nothing for a shape that is no gesture,
// or sgiNoGesture where backwards it is no gesture.
[[nodiscard]] std::optional<gestures::GestureId> backwardsOf(std::optional<gestures::GestureId> id);

}  // namespace tools
