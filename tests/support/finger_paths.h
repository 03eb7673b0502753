// SPDX-License-Identifier: MIT
// Two-finger touch paths for widget tests.
#pragma once

#include <QPoint>
#include <cmath>
#include <numbers>
#include <vector>

namespace fingers {

inline constexpr double kDegree = std::numbers::pi / 180;

// Both fingers of one frame, in the touched widget's client coordinates.
struct FingerPair {
    QPoint first;
    QPoint second;
};

// Two fingers placed symmetrically about a centre that travels from `centreFrom` to `centreTo`
// while their distance goes from `distanceFrom` to `distanceTo` and the line between them
// turns from 0 to `turnDegrees` (counter-clockwise on screen for positive values). The centre
// stays exactly halfway between the rounded finger positions.
inline std::vector<FingerPair> twoFingerPath(QPoint centreFrom, QPoint centreTo,
                                             double distanceFrom, double distanceTo,
                                             double turnDegrees, int steps = 24) {
    std::vector<FingerPair> path;
    for (int k = 0; k <= steps; ++k) {
        const double f = static_cast<double>(k) / steps;
        const double half = (distanceFrom + (distanceTo - distanceFrom) * f) / 2;
        const double angle = turnDegrees * kDegree * f;
        // Screen y points down: -sin turns the line counter-clockwise as the user sees it.
        const QPoint offset(static_cast<int>(std::lround(half * std::cos(angle))),
                            static_cast<int>(std::lround(-half * std::sin(angle))));
        const QPoint centre = centreFrom + (centreTo - centreFrom) * f;
        path.push_back({centre - offset, centre + offset});
    }
    return path;
}

}  // namespace fingers
