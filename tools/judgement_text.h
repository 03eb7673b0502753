// SPDX-License-Identifier: MIT
// The recogniser's judgement of a stroke in words: the reading it judged, every class's
// probability, and why it gave no answer.
#pragma once

#include <span>
#include <string>

#include "gestures/detail/stroke_judgement.h"

namespace tools {

// One line, without a line end: e.g. "closed outline (gap 0.04): sgiCircle 0.02 sgiSquare 0.01
// sgiTriangle 0.91 none 0.06; answer sgiTriangle".
[[nodiscard]] std::string describeJudgement(const gestures::detail::StrokeJudgement& judgement,
                                            const gestures::detail::RecogniserModel& model);

// The name of a classifier input, as the explanation gives it.
[[nodiscard]] std::string closedInputName(std::size_t input);
[[nodiscard]] std::string openInputName(std::size_t input);

}  // namespace tools
