// SPDX-License-Identifier: MIT
// Writes a learnt model as C++ source defining gestures::detail::trainedModel(): one row per unit
// of each network, labels by their gesture's name, and where the model came from.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "gestures/detail/recogniser_model.h"

namespace tools {

// The shortest text that reads back as exactly `v`, the same from every standard library.
[[nodiscard]] std::string exactNumber(double v);

// `provenance` lines go into the header comment (the data and the settings the model was
// learnt from).
void writeModelSource(std::ostream& out, const gestures::detail::RecogniserModel& model,
                      const std::vector<std::string>& provenance);

}  // namespace tools
