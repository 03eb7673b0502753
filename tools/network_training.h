// SPDX-License-Identifier: MIT
// Learning the shape classifier's weights from labelled inputs: softmax cross-entropy, one
// hidden layer of rectified units, minibatch Adam. Deterministic: the same samples and settings
// give the same weights to the last bit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "gestures/detail/shape_network.h"

namespace tools {

struct NetworkSample {
    std::vector<double> inputs;
    std::size_t output = 0;  // the index of the sample's class among the network's outputs
};

struct NetworkSettings {
    // Units per network, and how many networks are learnt, from different starting weights,
    // and joined into one (see ensembleOf).
    std::size_t hidden = gestures::detail::kHiddenUnitsPerMember;
    std::size_t members = gestures::detail::kNetworkMembers;
    std::size_t epochs = 24;
    std::size_t batch = 32;
    double learningRate = 2e-3;
    // Pulls every weight towards zero, so that the network leans on many inputs a little rather
    // than on a few a lot: a new person's stroke differs from the training ones in a few inputs.
    double weightDecay = 1e-4;
    std::uint32_t seed = 1;
    // Each class's box of inputs runs from this quantile of its samples to the one as far from
    // the other end, widened on each side by this share of its width: beyond nearly everything
    // the class was learnt from, and as far again as other people draw more loosely.
    double boxQuantile = 0.001;
    double boxWidening = 0.25;
    // Inputs from this index on are left out (for comparing what they add).
    std::size_t ignoredFrom = std::numeric_limits<std::size_t>::max();
};

// A network as training leaves it, of any size.
struct TrainedNetwork {
    std::vector<int> labels;
    std::vector<double> inputMean;
    std::vector<double> inputScale;
    std::size_t hidden = 0;
    std::vector<double> hiddenWeights;  // hidden x inputs, row-major
    std::vector<double> hiddenBias;
    std::vector<double> outputWeights;  // outputs x hidden, row-major
    std::vector<double> outputBias;
    std::vector<std::vector<double>> lowest;  // outputs x inputs
    std::vector<std::vector<double>> highest;
};

// `labels` are the outputs' gestures (or gestures::detail::kRejectLabel), in output order; every
// sample has the same number of inputs.
[[nodiscard]] TrainedNetwork trainNetwork(std::span<const NetworkSample> samples,
                                          std::vector<int> labels, const NetworkSettings& settings);

// One network whose scores are the mean of the members' scores: their hidden units side by
// side, each output weighing them by the members' weights over their number. The members share
// their labels, standardisation and boxes (learnt from the same samples); the mean of the scores,
// rather than of the probabilities, keeps the recogniser's one network of one hidden layer.
[[nodiscard]] TrainedNetwork ensembleOf(std::span<const TrainedNetwork> members);

// The trained network in the shape the recogniser evaluates; its sizes must match.
template <std::size_t Inputs>
[[nodiscard]] gestures::detail::ShapeNetwork<Inputs> shapeNetwork(const TrainedNetwork& trained) {
    gestures::detail::ShapeNetwork<Inputs> net;
    if (trained.inputMean.size() != Inputs || trained.hidden != gestures::detail::kHiddenUnits) {
        return net;  // no outputs: it answers nothing
    }
    net.labels = trained.labels;
    std::copy(trained.inputMean.begin(), trained.inputMean.end(), net.inputMean.begin());
    std::copy(trained.inputScale.begin(), trained.inputScale.end(), net.inputScale.begin());
    std::copy(trained.hiddenWeights.begin(), trained.hiddenWeights.end(),
              net.hiddenWeights.begin());
    std::copy(trained.hiddenBias.begin(), trained.hiddenBias.end(), net.hiddenBias.begin());
    net.outputWeights = trained.outputWeights;
    net.outputBias = trained.outputBias;
    for (std::size_t k = 0; k < trained.lowest.size(); ++k) {
        std::array<double, Inputs> low{};
        std::array<double, Inputs> high{};
        std::copy(trained.lowest[k].begin(), trained.lowest[k].end(), low.begin());
        std::copy(trained.highest[k].begin(), trained.highest[k].end(), high.begin());
        net.lowest.push_back(low);
        net.highest.push_back(high);
    }
    return net;
}

}  // namespace tools
