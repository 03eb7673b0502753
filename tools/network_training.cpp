// SPDX-License-Identifier: MIT
#include "tools/network_training.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tools {
namespace {

// A uniform number in [-1, 1) from the generator's raw output: the standard library's
// distributions may differ between implementations, the generator may not.
double uniform(std::mt19937& random) {
    return static_cast<double>(random()) / 2147483648.0 - 1.0;
}

// Adam's running moments for one block of parameters.
struct AdamBlock {
    std::vector<double>* values;
    std::vector<double> gradient;
    std::vector<double> first;
    std::vector<double> second;
    bool decays;

    AdamBlock(std::vector<double>& v, bool decay)
        : values(&v),
          gradient(v.size(), 0.0),
          first(v.size(), 0.0),
          second(v.size(), 0.0),
          decays(decay) {}

    void step(double rate, double decay, double correction1, double correction2, double batchSize) {
        constexpr double kBeta1 = 0.9;
        constexpr double kBeta2 = 0.999;
        constexpr double kEpsilon = 1e-8;
        for (std::size_t i = 0; i < values->size(); ++i) {
            double g = gradient[i] / batchSize;
            if (decays) {
                g += decay * (*values)[i];
            }
            first[i] = kBeta1 * first[i] + (1 - kBeta1) * g;
            second[i] = kBeta2 * second[i] + (1 - kBeta2) * g * g;
            (*values)[i] -=
                rate * (first[i] / correction1) / (std::sqrt(second[i] / correction2) + kEpsilon);
            gradient[i] = 0;
        }
    }
};

// Standardisation from the samples: each input's mean and the inverse of its spread. An input
// that never varies, or one left out by the settings, is passed through as zero.
void standardise(std::span<const NetworkSample> samples, const NetworkSettings& settings,
                 TrainedNetwork& net) {
    const std::size_t inputCount = samples[0].inputs.size();
    net.inputMean.assign(inputCount, 0.0);
    net.inputScale.assign(inputCount, 0.0);
    for (const NetworkSample& s : samples) {
        for (std::size_t i = 0; i < inputCount; ++i) {
            net.inputMean[i] += s.inputs[i];
        }
    }
    const double n = static_cast<double>(samples.size());
    for (double& m : net.inputMean) {
        m /= n;
    }
    std::vector<double> variance(inputCount, 0.0);
    for (const NetworkSample& s : samples) {
        for (std::size_t i = 0; i < inputCount; ++i) {
            const double d = s.inputs[i] - net.inputMean[i];
            variance[i] += d * d;
        }
    }
    for (std::size_t i = 0; i < inputCount; ++i) {
        const double sd = std::sqrt(variance[i] / n);
        net.inputScale[i] = sd > 1e-12 ? 1.0 / sd : 0.0;
        if (i >= settings.ignoredFrom) {
            net.inputScale[i] = 0;
        }
    }
}

// The box of each class's inputs.
void learnBoxes(std::span<const NetworkSample> samples, const NetworkSettings& settings,
                TrainedNetwork& net) {
    const std::size_t outputs = net.labels.size();
    const std::size_t inputCount = samples[0].inputs.size();
    net.lowest.assign(outputs, std::vector<double>(inputCount, 0.0));
    net.highest.assign(outputs, std::vector<double>(inputCount, 0.0));
    for (std::size_t k = 0; k < outputs; ++k) {
        for (std::size_t i = 0; i < inputCount; ++i) {
            std::vector<double> values;
            for (const NetworkSample& s : samples) {
                if (s.output == k) {
                    values.push_back(s.inputs[i]);
                }
            }
            if (values.empty()) {
                continue;
            }
            std::sort(values.begin(), values.end());
            const auto at = [&](double q) {
                return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
            };
            const double low = at(settings.boxQuantile);
            const double high = at(1 - settings.boxQuantile);
            net.lowest[k][i] = low - settings.boxWidening * (high - low);
            net.highest[k][i] = high + settings.boxWidening * (high - low);
        }
    }
}

// He initialisation, uniform: variance 2 / fan-in for rectified units; the output layer at half
// that range; biases zero.
void initialiseWeights(std::size_t inputCount, std::mt19937& random, TrainedNetwork& net) {
    const std::size_t outputs = net.labels.size();
    net.hiddenWeights.resize(net.hidden * inputCount);
    net.hiddenBias.assign(net.hidden, 0.0);
    net.outputWeights.resize(outputs * net.hidden);
    net.outputBias.assign(outputs, 0.0);
    const double hiddenRange = std::sqrt(6.0 / static_cast<double>(inputCount));
    for (double& w : net.hiddenWeights) {
        w = hiddenRange * uniform(random);
    }
    const double outputRange = std::sqrt(6.0 / static_cast<double>(net.hidden));
    for (double& w : net.outputWeights) {
        w = 0.5 * outputRange * uniform(random);
    }
}

// The gradients of the four blocks of parameters, and the room the passes work in.
struct Gradients {
    AdamBlock hiddenWeights;
    AdamBlock hiddenBias;
    AdamBlock outputWeights;
    AdamBlock outputBias;
    std::vector<double> h;   // the hidden units' values
    std::vector<double> dh;  // the loss's slope at each hidden unit
    std::vector<double> p;   // the outputs' probabilities (unnormalised)

    explicit Gradients(TrainedNetwork& net)
        : hiddenWeights(net.hiddenWeights, true),
          hiddenBias(net.hiddenBias, false),
          outputWeights(net.outputWeights, true),
          outputBias(net.outputBias, false),
          h(net.hidden),
          dh(net.hidden),
          p(net.labels.size()) {}
};

// One sample's forward pass, with the engine's weighted sums, and its cross-entropy gradient
// added to `g`.
void addGradient(const std::vector<double>& x, std::size_t target, const TrainedNetwork& net,
                 Gradients& g) {
    const std::size_t inputCount = x.size();
    const std::size_t hidden = net.hidden;
    const std::size_t outputs = net.labels.size();
    for (std::size_t j = 0; j < hidden; ++j) {
        g.h[j] = std::max(
            gestures::detail::weighted(net.hiddenBias[j], net.hiddenWeights.data() + j * inputCount,
                                       x.data(), inputCount),
            0.0);
    }
    double top = -1e300;
    for (std::size_t k = 0; k < outputs; ++k) {
        g.p[k] = gestures::detail::weighted(
            net.outputBias[k], net.outputWeights.data() + k * hidden, g.h.data(), hidden);
        top = std::max(top, g.p[k]);
    }
    double total = 0;
    for (double& v : g.p) {
        v = std::exp(v - top);
        total += v;
    }
    std::fill(g.dh.begin(), g.dh.end(), 0.0);
    for (std::size_t k = 0; k < outputs; ++k) {
        const double d = g.p[k] / total - (k == target ? 1.0 : 0.0);
        g.outputBias.gradient[k] += d;
        double* gw = g.outputWeights.gradient.data() + k * hidden;
        const double* w = net.outputWeights.data() + k * hidden;
        for (std::size_t j = 0; j < hidden; ++j) {
            gw[j] += d * g.h[j];
            g.dh[j] += d * w[j];
        }
    }
    for (std::size_t j = 0; j < hidden; ++j) {
        if (g.h[j] <= 0) {
            continue;
        }
        g.hiddenBias.gradient[j] += g.dh[j];
        double* gw = g.hiddenWeights.gradient.data() + j * inputCount;
        for (std::size_t i = 0; i < inputCount; ++i) {
            gw[i] += g.dh[j] * x[i];
        }
    }
}

// One member of the ensemble: `net` comes standardised and with its boxes; its weights are
// learnt from `random`'s draws on the samples' standardised inputs.
void trainMember(const std::vector<std::vector<double>>& standardised,
                 std::span<const NetworkSample> samples, const NetworkSettings& settings,
                 std::mt19937& random, TrainedNetwork& net) {
    initialiseWeights(standardised[0].size(), random, net);
    Gradients g(net);
    std::vector<std::size_t> order(samples.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    double correction1 = 1;
    double correction2 = 1;
    for (std::size_t epoch = 0; epoch < settings.epochs; ++epoch) {
        // Fisher-Yates with the generator's raw output, the same everywhere.
        for (std::size_t i = order.size() - 1; i > 0; --i) {
            std::swap(order[i], order[random() % (i + 1)]);
        }
        // The rate falls linearly to a tenth over the epochs, so the last ones settle.
        const double rate =
            settings.learningRate *
            (1.0 - 0.9 * static_cast<double>(epoch) / static_cast<double>(settings.epochs));
        for (std::size_t start = 0; start < order.size(); start += settings.batch) {
            const std::size_t end = std::min(order.size(), start + settings.batch);
            for (std::size_t b = start; b < end; ++b) {
                addGradient(standardised[order[b]], samples[order[b]].output, net, g);
            }
            correction1 *= 0.9;
            correction2 *= 0.999;
            for (AdamBlock* block :
                 {&g.hiddenWeights, &g.hiddenBias, &g.outputWeights, &g.outputBias}) {
                block->step(rate, settings.weightDecay, 1 - correction1, 1 - correction2,
                            static_cast<double>(end - start));
            }
        }
    }
}

}  // namespace

TrainedNetwork ensembleOf(std::span<const TrainedNetwork> members) {
    if (members.empty()) {
        return {};
    }
    TrainedNetwork net = members.front();
    net.hidden = 0;
    net.hiddenWeights.clear();
    net.hiddenBias.clear();
    for (const TrainedNetwork& m : members) {
        net.hidden += m.hidden;
        net.hiddenWeights.insert(net.hiddenWeights.end(), m.hiddenWeights.begin(),
                                 m.hiddenWeights.end());
        net.hiddenBias.insert(net.hiddenBias.end(), m.hiddenBias.begin(), m.hiddenBias.end());
    }
    // Each output's row: the members' rows side by side, each weighed by its share.
    const std::size_t outputs = net.labels.size();
    const double share = 1.0 / static_cast<double>(members.size());
    net.outputWeights.assign(outputs * net.hidden, 0.0);
    net.outputBias.assign(outputs, 0.0);
    std::size_t column = 0;
    for (const TrainedNetwork& m : members) {
        for (std::size_t k = 0; k < outputs; ++k) {
            for (std::size_t j = 0; j < m.hidden; ++j) {
                net.outputWeights[k * net.hidden + column + j] =
                    share * m.outputWeights[k * m.hidden + j];
            }
            net.outputBias[k] += share * m.outputBias[k];
        }
        column += m.hidden;
    }
    return net;
}

TrainedNetwork trainNetwork(std::span<const NetworkSample> samples, std::vector<int> labels,
                            const NetworkSettings& settings) {
    TrainedNetwork base;
    base.labels = std::move(labels);
    base.hidden = settings.hidden;
    if (samples.empty() || base.labels.empty() || settings.members == 0) {
        return base;  // no weights: the recogniser takes it for no network
    }
    standardise(samples, settings, base);
    learnBoxes(samples, settings, base);
    const std::size_t inputCount = samples[0].inputs.size();
    std::vector<std::vector<double>> standardised(samples.size(), std::vector<double>(inputCount));
    for (std::size_t s = 0; s < samples.size(); ++s) {
        for (std::size_t i = 0; i < inputCount; ++i) {
            standardised[s][i] = (samples[s].inputs[i] - base.inputMean[i]) * base.inputScale[i];
        }
    }
    std::vector<TrainedNetwork> members(settings.members, base);
    for (std::size_t m = 0; m < members.size(); ++m) {
        // seed_seq's mixing is the same everywhere, as the generator is.
        std::seed_seq seeds{settings.seed, static_cast<std::uint32_t>(m)};
        std::mt19937 random(seeds);
        trainMember(standardised, samples, settings, random, members[m]);
    }
    return ensembleOf(members);
}

}  // namespace tools
