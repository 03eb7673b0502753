// SPDX-License-Identifier: MIT
// One class of strokes modelled as a normal distribution over a feature vector.
#pragma once

#include <array>
#include <cstddef>

#include "gestures/catalogue.h"

namespace gestures {

// A label below zero marks a model of strokes that must be rejected (a v, a star, ...): such a
// class can win a comparison but is never answered. kRejectLabel is the one that pools them.
inline constexpr int kRejectLabel = -1;

template <std::size_t N>
struct GaussianClass {
    int label = kRejectLabel;
    std::array<double, N> mean{};
    // Upper-triangular U, row-major, with U'U the inverse covariance: the squared distance is
    // then a sum of N squares, half the work of the full quadratic form.
    std::array<double, N * N> factor{};
    double logDeterminant = 0;
    // Largest squared Mahalanobis distance still taken as this class.
    double limit = 0;

    // Squared Mahalanobis distance of `x` from the mean.
    [[nodiscard]] double distance2(const std::array<double, N>& x) const {
        std::array<double, N> d;
#pragma GCC unroll 8
        for (std::size_t i = 0; i < N; ++i) {
            d[i] = x[i] - mean[i];
        }
        double sum = 0;
#pragma GCC unroll 8
        for (std::size_t i = 0; i < N; ++i) {
            double row = 0;
#pragma GCC unroll 8
            for (std::size_t j = i; j < N; ++j) {
                row += factor[i * N + j] * d[j];
            }
            sum += row * row;
        }
        return sum;
    }

    // Minus twice the log-likelihood, up to a constant shared by all classes.
    [[nodiscard]] double score(const std::array<double, N>& x) const {
        return distance2(x) + logDeterminant;
    }
};

}  // namespace gestures
