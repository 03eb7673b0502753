// SPDX-License-Identifier: MIT
// Learning the recogniser's model from labelled strokes: the line limits from straight strokes
// and the rejected shapes most like them, and the shape classifier from human strokes and their
// copies drawn backwards, from other start points, tilted and squeezed.
#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "gestures/detail/recogniser_model.h"
#include "tools/dev_data.h"
#include "tools/network_training.h"

namespace tools {

struct TrainingSettings {
    // The share of training lines that each learnt line limit keeps, and how far beyond that
    // quantile the limit is set, since other people draw more loosely than the training ones.
    double keptQuantile = 0.99;
    double straightnessMargin = 0.03;
    double lineSpreadMargin = 1.3;
    double lineBendMargin = 1.3;
    double lineEndTurnMargin = 1.3;
    // How far beyond the kept quantile of the closed shapes' closure gaps the limit is set.
    double gapMargin = 1.5;
    // How far beyond that limit a stroke still nearly closes. On recording sets left out, 2
    // rescued the circles of a set whose people stop 13-15 % short (1.5 rescued fewer, 2.5
    // let in more question marks).
    double nearlyClosedMargin = 2.0;
    // Set by hand rather than learnt; the model carries them (RecogniserModel says why).
    double minProbability = gestures::detail::RecogniserModel{}.minProbability;
    double boxTolerance = gestures::detail::RecogniserModel{}.boxTolerance;
    NetworkSettings network;
};

// Data the recogniser could not use as learnt, in words for the person training.
class TrainingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which of the model's sets of networks to learn: both for the program; loo-eval learns only
// the set that judges the gestures it registers.
enum class NetworkSets { Both, EveryGesture, MainWindow };

// `human` are the training people's strokes (and a program's, for the gestures no recording
// holds), `lines` straight strokes labelled with their direction. A TrainingError when the data
// asks for a network the recogniser cannot evaluate.
[[nodiscard]] gestures::detail::RecogniserModel trainModel(std::span<const LabelledStroke> human,
                                                           std::span<const LabelledStroke> lines,
                                                           const TrainingSettings& settings = {},
                                                           NetworkSets sets = NetworkSets::Both);

}  // namespace tools
