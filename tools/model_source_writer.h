// SPDX-License-Identifier: MIT
// Writes a learnt model as C++ source defining gestures::trainedModel().
#pragma once

#include <ostream>
#include <string_view>

#include "gestures/detail/recogniser_model.h"

namespace strokefile {

// `provenance` goes into the header comment (how the model was made).
void writeModelSource(std::ostream& out, const gestures::RecogniserModel& model,
                      std::string_view provenance);

}  // namespace strokefile
