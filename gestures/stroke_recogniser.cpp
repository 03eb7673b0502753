// SPDX-License-Identifier: MIT
#include "gestures/stroke_recogniser.h"

#include "gestures/detail/recogniser_model.h"

namespace gestures {

// Hands the built-in model to the three-argument overload, so matching with and without a given
// model shares one path.
std::optional<GestureId> recogniseStroke(std::span<const StrokePoint> stroke,
                                         std::span<const GestureId> registered) {
    return recogniseStroke(stroke, registered, detail::trainedModel());
}

}  // namespace gestures
