// SPDX-License-Identifier: MIT
// The development stroke files: who drew each human stroke and which shape each `none` stroke
// is, both known from its position (5 people, 480 strokes each; per person and speed, 16
// shapes in the order of their names, 10 of each).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gestures/catalogue.h"
#include "gestures/stroke.h"
#include "tools/stroke_file.h"

namespace strokefile {

inline constexpr std::size_t kPeople = 5;
inline constexpr std::size_t kStrokesPerPerson = 480;
inline constexpr std::size_t kShapesPerSpeed = 16;
inline constexpr std::size_t kStrokesPerShape = 10;

inline constexpr std::array<std::string_view, kShapesPerSpeed> kShapeNames = {
    "arrow",
    "caret",
    "check",
    "circle",
    "delete_mark",
    "left_curly_brace",
    "left_sq_bracket",
    "pigtail",
    "question_mark",
    "rectangle",
    "right_curly_brace",
    "right_sq_bracket",
    "star",
    "triangle",
    "v",
    "x",
};

struct LabelledStroke {
    std::optional<gestures::GestureId> expected;
    // Index into kShapeNames for a human stroke; for synthetic lines, nothing.
    std::optional<std::size_t> shape;
    // 0-based person for a human stroke; for synthetic lines, a fold number 0..4.
    std::size_t person = 0;
    gestures::Stroke points;
};

// Labels the strokes of the human file by position. Nothing when the count is not 5 x 480.
[[nodiscard]] std::optional<std::vector<LabelledStroke>> labelHumanStrokes(
    const std::vector<StrokeRecord>& records);

// Labels synthetic strokes, giving the i-th of n the fold i * 5 / n.
[[nodiscard]] std::vector<LabelledStroke> labelSyntheticStrokes(
    const std::vector<StrokeRecord>& records);

// Both development files, read and labelled.
struct DevData {
    std::vector<LabelledStroke> human;
    std::vector<LabelledStroke> lines;
};

// Reads and labels the human and the synthetic line file; on failure nothing, with the reason
// (`FILE:LINE: ...` for a malformed line) in `error`.
[[nodiscard]] std::optional<DevData> loadDevData(const std::string& humanPath,
                                                 const std::string& linesPath, std::string& error);

}  // namespace strokefile
