// SPDX-License-Identifier: MIT
// A shape classifier: a small neural network (one hidden layer of rectified units, a softmax
// over the classes) that takes a stroke's inputs to a probability for each class.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace gestures::detail {

// The class of the strokes that must be rejected (a v, a star, a bracket, ...).
inline constexpr int kRejectLabel = -1;

// Sixteen hidden units classify as well as 32 or 48 trained as one network, at half the cost or
// less. But where one network's answers depend on its starting weights (on recording sets left
// out, a few tenths of a percent of recall, and whole cells passing or failing, from one seed to
// the next), three learnt from different starts and joined, their scores averaged, depend on
// them less: with four draws of each, the mean of the cells' mean recall 0.9891 for one network,
// 0.9899 for three. The joined network is one network of 48 units.
inline constexpr std::size_t kHiddenUnitsPerMember = 16;
inline constexpr std::size_t kNetworkMembers = 3;
inline constexpr std::size_t kHiddenUnits = kHiddenUnitsPerMember * kNetworkMembers;

// The index of a network's most probable output and its probability; probability 0 when the
// network has no outputs (or more than it can evaluate). `outside` says how far the inputs lie
// beyond the box its class was learnt from: the largest excess of one input, in widths of that
// input's box (0 inside), and which input that is.
struct ShapeVerdict {
    std::size_t output = 0;
    double probability = 0;
    double outside = 0;
    std::size_t outsideInput = 0;
};

// `bias` plus the `count` weights from `w` times the values from `x`, summed in order: the one
// sum of both layers, in the recogniser and in training alike, so that both round alike (the
// recogniser runs several sums side by side, each in this order: `weightedBlock`).
inline double weighted(double bias, const double* w, const double* x, std::size_t count) {
    double sum = bias;
    for (std::size_t i = 0; i < count; ++i) {
        sum += w[i] * x[i];
    }
    return sum;
}

// How many of a layer's sums `weightedBlock` runs side by side: independent sums hide the
// adder's latency, which one sum's chain of additions pays at every term. Four at a time paid;
// eight did no better over the development strokes (the figures are in docs/performance.md).
inline constexpr std::size_t kSumBlock = 4;

// `weighted` for kSumBlock rows of `count` weights each (row-major from `w`), their biases from
// `bias`, into `out`: each row summed in the same order, so the same result to the last bit.
inline void weightedBlock(const double* bias, const double* w, const double* x, std::size_t count,
                          double* out) {
    std::array<double, kSumBlock> sum;
    for (std::size_t u = 0; u < kSumBlock; ++u) {
        sum[u] = bias[u];
    }
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t u = 0; u < kSumBlock; ++u) {
            sum[u] += w[u * count + i] * x[i];
        }
    }
    for (std::size_t u = 0; u < kSumBlock; ++u) {
        out[u] = sum[u];
    }
}

template <std::size_t Inputs>
struct ShapeNetwork {
    // The gesture each output stands for, or kRejectLabel.
    std::vector<int> labels;
    // What each output learnt from, for people reading an explanation: a gesture's identifier,
    // or the name of the shape that is no gesture ("open v", "closed star"). The recogniser does
    // not need them; a network built without them (empty) still classifies.
    std::vector<std::string> shapes;
    // Each input is standardised, (x - mean) * scale, before the first layer.
    std::array<double, Inputs> inputMean{};
    std::array<double, Inputs> inputScale{};
    std::array<double, kHiddenUnits * Inputs> hiddenWeights{};  // row-major, a row a unit
    std::array<double, kHiddenUnits> hiddenBias{};
    std::vector<double> outputWeights;  // labels.size() x kHiddenUnits, row-major
    std::vector<double> outputBias;     // labels.size()
    // For each output, the box of inputs its class was learnt from (a little widened): a stroke
    // far outside its winner's box is like nothing the network learnt that class from, a
    // scribble say, and the recogniser weighs how far against how sure the network is.
    std::vector<std::array<double, Inputs>> lowest;
    std::vector<std::array<double, Inputs>> highest;

    // The most outputs the evaluation keeps on the stack: a network has one per recorded shape
    // it learns and per rejected shape, and the development data hold some seventy shapes; the
    // training refuses a network with more.
    static constexpr std::size_t kMaxOutputs = 128;

    [[nodiscard]] ShapeVerdict classify(const std::array<double, Inputs>& inputs) const {
        ShapeVerdict verdict;
        std::array<double, kMaxOutputs> score;
        if (!scores(inputs, score)) {
            return verdict;
        }
        const std::size_t outputs = labels.size();
        for (std::size_t k = 1; k < outputs; ++k) {
            if (score[k] > score[verdict.output]) {
                verdict.output = k;
            }
        }
        const std::array<double, Inputs>& low = lowest[verdict.output];
        const std::array<double, Inputs>& high = highest[verdict.output];
        for (std::size_t i = 0; i < Inputs; ++i) {
            const double beyond = std::max(low[i] - inputs[i], inputs[i] - high[i]);
            if (!(beyond <= 0)) {
                const double width = high[i] - low[i];
                // A non-finite input, or one beyond a box of no width, is as far out as can be.
                const double excess = width > 0 && std::isfinite(beyond)
                                          ? beyond / width
                                          : std::numeric_limits<double>::infinity();
                if (!(excess <= verdict.outside)) {
                    verdict.outside = excess;
                    verdict.outsideInput = i;
                }
            }
        }
        // Softmax probability of the winner: one exponential per output.
        double total = 0;
        for (std::size_t k = 0; k < outputs; ++k) {
            total += std::exp(score[k] - score[verdict.output]);
        }
        verdict.probability = 1.0 / total;
        return verdict;
    }

    // Every output's probability, in output order (for explaining an answer; the recogniser
    // needs only the winner's); empty when the network cannot be evaluated.
    [[nodiscard]] std::vector<double> probabilities(
        const std::array<double, Inputs>& inputs) const {
        std::array<double, kMaxOutputs> score;
        if (!scores(inputs, score)) {
            return {};
        }
        const std::size_t outputs = labels.size();
        const double top = *std::max_element(score.begin(), score.begin() + outputs);
        std::vector<double> p(outputs);
        double total = 0;
        for (std::size_t k = 0; k < outputs; ++k) {
            p[k] = std::exp(score[k] - top);
            total += p[k];
        }
        for (double& v : p) {
            v /= total;
        }
        return p;
    }

private:
    // The outputs' scores before the softmax; false when the network has no outputs, more than
    // it can evaluate, or parts of the wrong size.
    bool scores(const std::array<double, Inputs>& inputs,
                std::array<double, kMaxOutputs>& score) const {
        const std::size_t outputs = labels.size();
        if (outputs == 0 || outputs > kMaxOutputs ||
            outputWeights.size() != outputs * kHiddenUnits || outputBias.size() != outputs ||
            lowest.size() != outputs || highest.size() != outputs) {
            return false;
        }
        std::array<double, Inputs> x;
        for (std::size_t i = 0; i < Inputs; ++i) {
            x[i] = (inputs[i] - inputMean[i]) * inputScale[i];
        }
        // Both layers a block of sums at a time (`weightedBlock`); a network's outputs, some
        // forty, summed one by one cost as much as its hidden layer. The outputs that do not fill
        // a block are summed one by one.
        static_assert(kHiddenUnits % kSumBlock == 0);
        std::array<double, kHiddenUnits> h;
        for (std::size_t j = 0; j < kHiddenUnits; j += kSumBlock) {
            weightedBlock(hiddenBias.data() + j, hiddenWeights.data() + j * Inputs, x.data(),
                          Inputs, h.data() + j);
        }
        for (double& unit : h) {
            unit = std::max(unit, 0.0);
        }
        std::size_t k = 0;
        for (; k + kSumBlock <= outputs; k += kSumBlock) {
            weightedBlock(outputBias.data() + k, outputWeights.data() + k * kHiddenUnits, h.data(),
                          kHiddenUnits, score.data() + k);
        }
        for (; k < outputs; ++k) {
            score[k] = weighted(outputBias[k], outputWeights.data() + k * kHiddenUnits, h.data(),
                                kHiddenUnits);
        }
        return true;
    }
};

}  // namespace gestures::detail
