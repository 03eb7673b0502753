// SPDX-License-Identifier: MIT
// A shape classifier that gives one answer whatever it is shown, for tests of what the
// recogniser and its explanations make of a classifier's verdict.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "gestures/detail/shape_network.h"

namespace gestures::testing {

// A network that answers `label` with probability `p` whatever it is shown (its other class is
// the rejected shapes, which win when `p` is under a half), and whose box holds every input.
template <std::size_t Inputs>
detail::ShapeNetwork<Inputs> fixedAnswer(int label, double p) {
    detail::ShapeNetwork<Inputs> net;
    net.labels = {label, detail::kRejectLabel};
    net.inputScale.fill(1);
    net.outputWeights.assign(2 * detail::kHiddenUnits, 0);
    net.outputBias = {std::log(p / (1 - p)), 0};
    std::array<double, Inputs> low;
    std::array<double, Inputs> high;
    low.fill(-std::numeric_limits<double>::max());
    high.fill(std::numeric_limits<double>::max());
    net.lowest = {low, low};
    net.highest = {high, high};
    return net;
}

}  // namespace gestures::testing
