// SPDX-License-Identifier: MIT
#include "tools/nearest_template.h"

#include <algorithm>
#include <limits>

#include "gestures/detail/stroke_resampling.h"

namespace tools {

// Strokes that cannot be resampled are dropped here, so templates_ can be shorter than the input,
// or empty.
NearestTemplate::NearestTemplate(std::span<const LabelledStroke> templates) {
    templates_.reserve(templates.size());
    for (const LabelledStroke& s : templates) {
        if (const std::optional<Points> points = normalised(s.points)) {
            templates_.push_back({*points, &s});
        }
    }
}

std::optional<NearestTemplate::Points> NearestTemplate::normalised(
    std::span<const gestures::StrokePoint> stroke) {
    const auto resampled = gestures::detail::resampleStroke(stroke);
    if (!resampled) {
        return std::nullopt;
    }
    const gestures::detail::OpenInputs in = gestures::detail::openInputs(resampled->points);
    Points points;
    // Only the block of coordinates is taken from the open network's inputs; its other inputs play
    // no part in the distance.
    std::copy_n(in.begin() + gestures::detail::kPointsBegin, points.size(), points.begin());
    return points;
}

std::optional<NearestTemplate::Match> NearestTemplate::nearest(
    std::span<const gestures::StrokePoint> stroke) const {
    const std::optional<Points> query = normalised(stroke);
    if (!query) {
        return std::nullopt;
    }
    const Template* best = nullptr;
    double bestSum = std::numeric_limits<double>::infinity();
    for (const Template& t : templates_) {
        double sum = 0;
        // Distances only add up, so a template is given up once its sum reaches the best so far;
        // the partial sum then fails the strict test below, which also leaves a tie with the
        // earlier template.
        for (std::size_t i = 0; i + 1 < query->size() && sum < bestSum; i += 2) {
            sum +=
                gestures::distance({(*query)[i], (*query)[i + 1]}, {t.points[i], t.points[i + 1]});
        }
        if (sum < bestSum) {
            bestSum = sum;
            best = &t;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    // The array holds two numbers per point, so half its size is the point count: a sum of 3.2
    // over 64 numbers gives 0.1.
    return Match{best->stroke->expected, best->stroke->shape, best->stroke->person,
                 bestSum / static_cast<double>(query->size() / 2)};
}

}  // namespace tools
