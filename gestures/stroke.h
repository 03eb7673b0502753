// SPDX-License-Identifier: MIT
// A stroke as the engine sees it: the points of one pointer from press to release.
#pragma once

#include <vector>

namespace gestures {

// Pixels, y growing downwards; t in milliseconds since any fixed origin (0 when unknown).
struct StrokePoint {
    double x = 0;
    double y = 0;
    double t = 0;

    friend bool operator==(const StrokePoint&, const StrokePoint&) = default;
};

using Stroke = std::vector<StrokePoint>;

}  // namespace gestures
