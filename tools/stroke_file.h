// SPDX-License-Identifier: MIT
// Reading the stroke file format: one stroke a line, the expected identifier (or `none`) and
// then `x,y` or `x,y,t` points. Blank lines and lines starting with `#` are skipped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gestures/catalogue.h"
#include "gestures/stroke.h"

namespace tools {

struct StrokeRecord {
    // The expected standard gesture, or nothing for `none`.
    std::optional<gestures::GestureId> expected;
    gestures::Stroke points;
    // 1-based line number in its file.
    std::size_t line = 0;
    // Who drew it and which shape it is, from the latest `# person ID` and `# shape NAME`
    // comments before it; empty in a file without them.
    std::string person;
    std::string shape;

    friend bool operator==(const StrokeRecord&, const StrokeRecord&) = default;
};

struct LineResult {
    // Set for a stroke line; empty for a skipped line and for a malformed one.
    std::optional<StrokeRecord> record;
    // What is wrong with a malformed line; empty otherwise.
    std::string error;
};

// One line of a file, without its line end (a trailing carriage return is allowed).
[[nodiscard]] LineResult parseStrokeLine(std::string_view line);

struct StrokeFile {
    std::vector<StrokeRecord> strokes;
    // `NAME:LINE: what is wrong` for the first malformed line, or why the file cannot be read.
    std::string error;
};

// All strokes of `text`, named `name` in error messages; stops at the first malformed line.
// `# person ID` and `# shape NAME` comments label the strokes that follow them.
[[nodiscard]] StrokeFile parseStrokeText(std::string_view text, std::string_view name);

[[nodiscard]] StrokeFile readStrokeFile(const std::string& path);

// The label the format gives a gesture: its identifier, or `none` for no gesture (and `?` for a
// number that is no standard gesture).
[[nodiscard]] std::string_view labelOf(std::optional<gestures::GestureId> id);

}  // namespace tools
