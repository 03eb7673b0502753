// SPDX-License-Identifier: MIT
// A recogniser that learns nothing: a stroke takes the label of the nearest of the strokes it
// was given. loo-eval scores it on the same strokes left out as the networks, to tell a miss
// that the data itself leads to (a check nearer to other people's v's than to any of their
// checks) from one the networks make.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gestures/detail/stroke_inputs.h"
#include "gestures/stroke.h"
#include "tools/dev_data.h"

namespace tools {

class NearestTemplate {
public:
    // The template a stroke was nearest to, and how near: the mean distance between their
    // resampled points, each stroke about its centroid over its box's larger side.
    struct Match {
        std::optional<gestures::GestureId> expected;
        std::string shape;
        std::string person;
        double distance = 0;
    };

    // Refers to `templates`, which must outlive it.
    explicit NearestTemplate(std::span<const LabelledStroke> templates);

    // Nothing for a stroke that cannot be resampled, or when there are no templates.
    [[nodiscard]] std::optional<Match> nearest(std::span<const gestures::StrokePoint> stroke) const;

private:
    // The resampled points about their centroid over the box's larger side, x and y in turn, as
    // the open network sees the path: start, direction and aspect are what tell a check from its
    // reverse, a v from a caret and a line from a brace, so none of them is normalised away.
    using Points = std::array<double, 2 * gestures::detail::kResampledPoints>;
    struct Template {
        Points points;
        const LabelledStroke* stroke;
    };
    static std::optional<Points> normalised(std::span<const gestures::StrokePoint> stroke);

    std::vector<Template> templates_;
};

}  // namespace tools
