// SPDX-License-Identifier: MIT
#include "tools/nearest_template.h"

#include <algorithm>
#include <limits>

namespace strokefile {

using gestures::Vec2;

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
    Points points = resampled->points;
    Vec2 centroid{0, 0};
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2& p : points) {
        centroid = centroid + p;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    centroid = centroid * (1.0 / static_cast<double>(points.size()));
    // A stroke with length has a box with a side longer than nothing.
    const double side = std::max(high.x - low.x, high.y - low.y);
    for (Vec2& p : points) {
        p = (p - centroid) * (1.0 / side);
    }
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
        for (std::size_t i = 0; i < query->size() && sum < bestSum; ++i) {
            sum += gestures::distance((*query)[i], t.points[i]);
        }
        if (sum < bestSum) {
            bestSum = sum;
            best = &t;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    return Match{best->stroke->expected, best->stroke->shape, best->stroke->person,
                 bestSum / static_cast<double>(query->size())};
}

}  // namespace strokefile
