// SPDX-License-Identifier: MIT
// Learning the shape classifier's weights from labelled inputs: softmax cross-entropy, one
// hidden layer of rectified units, minibatch Adam. Deterministic: the same samples and settings
// give the same weights to the last bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "gestures/shape_network.h"

namespace strokefile {

struct NetworkSample {
    std::vector<double> inputs;
    std::size_t output = 0;  // the index of the sample's class among the network's outputs
};

struct NetworkSettings {
    std::size_t hidden = 32;
    std::size_t epochs = 24;
    std::size_t batch = 32;
    double learningRate = 2e-3;
    // Pulls every weight towards zero, so that the network leans on many inputs a little rather
    // than on a few a lot: a new person's stroke differs from the training ones in a few inputs.
    double weightDecay = 1e-4;
    std::uint32_t seed = 1;
    // Inputs from this index on are left out (for comparing what they add).
    std::size_t ignoredFrom = std::numeric_limits<std::size_t>::max();
};

// `labels` are the outputs' gestures (or gestures::kRejectLabel), in output order; every sample
// has the same number of inputs.
[[nodiscard]] gestures::ShapeNetwork trainNetwork(std::span<const NetworkSample> samples,
                                                  std::vector<int> labels,
                                                  const NetworkSettings& settings);

}  // namespace strokefile
