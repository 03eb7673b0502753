// SPDX-License-Identifier: MIT
#include "gestures/stroke_recogniser.h"

#include <algorithm>
#include <vector>

#include "gestures/stroke_analysis.h"

namespace gestures {
namespace {

// A linear search, repeated for each answer that is considered. It takes an int so that a class
// label can be tested before it is cast to GestureId.
bool isRegistered(std::span<const GestureId> registered, int id) {
    return std::find(registered.begin(), registered.end(), id) != registered.end();
}

// The best class is chosen among all classes first, and only then checked. A stroke nearest to an
// unregistered class is therefore refused, not handed to the runner-up.
template <std::size_t N>
std::optional<GestureId> bestClass(const std::vector<GaussianClass<N>>& classes,
                                   const std::array<double, N>& features,
                                   std::span<const GestureId> registered) {
    const GaussianClass<N>* best = nullptr;
    double bestScore = 0;
    double bestDistance2 = 0;
    for (const GaussianClass<N>& c : classes) {
        const double d2 = c.distance2(features);
        // Lowest wins, and the determinant counts against broad classes: distance 4 with log
        // determinant 3 scores 7 and loses to distance 6 with 0.
        const double score = d2 + c.logDeterminant;
        if (best == nullptr || score < bestScore) {
            best = &c;
            bestScore = score;
            bestDistance2 = d2;
        }
    }
    // The limit applies to the distance alone, without the determinant. Written as a negated <=,
    // the test also refuses a NaN distance.
    if (best == nullptr || best->label < 0 || !isRegistered(registered, best->label) ||
        !(bestDistance2 <= best->limit)) {
        return std::nullopt;
    }
    return static_cast<GestureId>(best->label);
}

}  // namespace

std::optional<GestureId> recogniseStroke(std::span<const StrokePoint> stroke,
                                         std::span<const GestureId> registered,
                                         const RecogniserModel& model) {
    if (registered.empty()) {
        return std::nullopt;
    }
    const StrokeAnalysis a = analyseStroke(stroke, model);
    switch (a.kind) {
        case StrokeKind::Line:
            // A line with no direction or an unregistered one ends here; it is not tried as an
            // open stroke.
            if (a.line && isRegistered(registered, *a.line)) {
                return a.line;
            }
            return std::nullopt;
        case StrokeKind::Closed:
            return bestClass(model.closed, a.closed, registered);
        case StrokeKind::Open:
            return bestClass(model.open, a.open, registered);
        case StrokeKind::Unusable:
            break;
    }
    return std::nullopt;
}

}  // namespace gestures
