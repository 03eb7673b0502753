// SPDX-License-Identifier: MIT
// The development stroke files, labelled: who drew each human stroke, in which recording set,
// and which shape each stroke is. A file with `# person` and `# shape` comments says so itself;
// the five-person file without them is labelled by position (480 strokes a person; per person
// and speed, 16 shapes in the order of their names, 10 of each).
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

namespace tools {

// The layout of the five-person file, whose strokes carry no comments.
inline constexpr std::size_t kPositionalPeople = 5;
inline constexpr std::size_t kStrokesPerPerson = 480;
inline constexpr std::size_t kStrokesPerShape = 10;
inline constexpr std::array<std::string_view, 16> kPositionalShapes = {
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
// The recording set of the five-person file.
inline constexpr std::string_view kPositionalSet = "$1";

// Who drew a stroke of a stroke file: a person, or a program standing in for the people that
// no recording holds for a gesture (tools/synthetic_strokes.py).
enum class DrawnBy { Person, Program };

struct LabelledStroke {
    // The gesture the stroke is: for a human stroke, the one whose recorded shapes name its
    // shape (standard_gestures.h), whatever the file's own label says, so that a shape becomes
    // a gesture in one place; for a synthetic line, the file's label.
    std::optional<gestures::GestureId> expected;
    // The shape's name in its recording ("check", "v", ...); "line" for synthetic lines.
    std::string shape;
    // Who drew it ("s01", "A01", ...); for synthetic lines, a fold "line0" .. "line7".
    std::string person;
    // The recording set: people of one set share a device and a setup.
    std::string set;
    gestures::Stroke points;
    DrawnBy drawnBy = DrawnBy::Person;
    // Learnt only by the open network of every gesture, never by a closed network nor the main
    // window's (a recording set given to the training tools with --every-gesture-open-only).
    bool everyGestureOpenOnly = false;
};

// Labels the strokes of one human file: by their comments when they have them, else by
// position in the five-person layout. Nothing, with the reason in `error`, when neither fits.
[[nodiscard]] std::optional<std::vector<LabelledStroke>> labelHumanStrokes(
    const std::vector<StrokeRecord>& records, std::string& error);

// The number of folds synthetic strokes are split into: one for each recording set of the
// development data, so that a set left out takes one fold of lines with it.
inline constexpr std::size_t kLineFolds = 8;

// Labels synthetic strokes, giving the i-th of n the fold i * kLineFolds / n.
[[nodiscard]] std::vector<LabelledStroke> labelSyntheticStrokes(
    const std::vector<StrokeRecord>& records);

struct DevData {
    std::vector<LabelledStroke> human;
    std::vector<LabelledStroke> lines;
};

// Reads and labels the human files, the files of a program's strokes in their format (each
// stroke drawn by a program; after the human ones) and the synthetic line file; on failure
// nothing, with the reason (`FILE:LINE: ...` for a malformed line) in `error`.
[[nodiscard]] std::optional<DevData> loadDevData(const std::vector<std::string>& humanPaths,
                                                 const std::vector<std::string>& syntheticPaths,
                                                 const std::string& linesPath, std::string& error);

// The recording sets of `strokes`, in the order they first appear.
[[nodiscard]] std::vector<std::string> recordingSets(const std::vector<LabelledStroke>& strokes);

}  // namespace tools
