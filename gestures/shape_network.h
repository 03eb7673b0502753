// SPDX-License-Identifier: MIT
// A shape classifier: a small neural network (one hidden layer of rectified units, a softmax
// over the classes) that takes a stroke's inputs to a probability for each class.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace gestures {

// The class of the strokes that must be rejected (a v, a star, a bracket, ...).
inline constexpr int kRejectLabel = -1;

struct ShapeNetwork {
    // The gesture each output stands for, or kRejectLabel.
    std::vector<int> labels;
    // Each input is standardised, (x - mean) * scale, before the first layer.
    std::vector<double> inputMean;
    std::vector<double> inputScale;
    std::size_t hidden = 0;
    std::vector<double> hiddenWeights;  // hidden x inputs, row-major
    std::vector<double> hiddenBias;     // hidden
    std::vector<double> outputWeights;  // outputs x hidden, row-major
    std::vector<double> outputBias;     // outputs

    // The most inputs, hidden units and outputs the evaluation keeps on the stack.
    static constexpr std::size_t kMaxInputs = 128;
    static constexpr std::size_t kMaxHidden = 64;
    static constexpr std::size_t kMaxOutputs = 24;

    // The index of the most probable output and its probability.
    struct Verdict {
        std::size_t output = 0;
        double probability = 0;
    };
    // Nothing is answered (probability 0) when the network does not fit its limits or the
    // number of inputs.
    [[nodiscard]] Verdict classify(std::span<const double> inputs) const;
};

}  // namespace gestures
