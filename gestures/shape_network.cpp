// SPDX-License-Identifier: MIT
#include "gestures/shape_network.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gestures {

// One forward pass over fixed stack arrays, without allocating. The weights, biases and inputScale
// must match the sizes checked here, as they are indexed without a test of their own.
ShapeNetwork::Verdict ShapeNetwork::classify(std::span<const double> inputs) const {
    Verdict verdict;
    const std::size_t count = inputs.size();
    const std::size_t outputs = labels.size();
    // Must come before the arrays are filled, since these limits are their sizes.
    if (outputs == 0 || outputs > kMaxOutputs || hidden > kMaxHidden || count > kMaxInputs ||
        inputMean.size() != count) {
        return verdict;
    }
    std::array<double, kMaxInputs> x;
    for (std::size_t i = 0; i < count; ++i) {
        x[i] = (inputs[i] - inputMean[i]) * inputScale[i];
    }
    std::array<double, kMaxHidden> h;
    for (std::size_t j = 0; j < hidden; ++j) {
        const double* w = hiddenWeights.data() + j * count;
        double sum = hiddenBias[j];
        for (std::size_t i = 0; i < count; ++i) {
            sum += w[i] * x[i];
        }
        // The rectifier: a negative sum becomes 0 and adds nothing to any output.
        h[j] = std::max(sum, 0.0);
    }
    std::array<double, kMaxOutputs> score;
    for (std::size_t k = 0; k < outputs; ++k) {
        const double* w = outputWeights.data() + k * hidden;
        double sum = outputBias[k];
        for (std::size_t j = 0; j < hidden; ++j) {
            sum += w[j] * h[j];
        }
        score[k] = sum;
        // The winner so far starts as output 0, and a tie keeps the lower index.
        if (score[k] > score[verdict.output]) {
            verdict.output = k;
        }
    }
    // Softmax probability of the winner: one exponential per output.
    double total = 0;
    for (std::size_t k = 0; k < outputs; ++k) {
        // Subtracting the best score keeps exponents at or below 0, so exp cannot overflow. Scores
        // 2 and 0 give 1 + 0.135, a probability of about 0.88.
        total += std::exp(score[k] - score[verdict.output]);
    }
    verdict.probability = 1.0 / total;
    return verdict;
}

}  // namespace gestures
