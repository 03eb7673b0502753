// SPDX-License-Identifier: MIT
// Placeholder until gesture-train writes the model.
#include "gestures/recogniser_model.h"

namespace gestures {

const RecogniserModel& trainedModel() {
    static const RecogniserModel model;
    return model;
}

}  // namespace gestures
