// SPDX-License-Identifier: MIT
#include "tools/stroke_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tools {
namespace {

// Screen coordinates must fit the platform's int; times are milliseconds and may be large
// (a clock since the epoch) but must stay exact in a double.
constexpr double kMaxCoordinate = 2147483647.0;
// The int range is lopsided by one, so each end has its own constant: -2147483648 passes,
// 2147483648 does not.
constexpr double kMinCoordinate = -2147483648.0;
constexpr double kMaxTime = 9007199254740992.0;  // 2^53

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// The next whitespace-separated word of `rest`, which is advanced past it.
std::string_view nextWord(std::string_view& rest) {
    std::size_t begin = 0;
    while (begin < rest.size() && isSpace(rest[begin])) {
        ++begin;
    }
    std::size_t end = begin;
    while (end < rest.size() && !isSpace(rest[end])) {
        ++end;
    }
    // A view into the caller's text, not a copy. When only blanks are left it is empty, which
    // tells callers that the line is used up.
    const std::string_view word = rest.substr(begin, end - begin);
    rest.remove_prefix(end);
    return word;
}

// A decimal number such as `-12`, `3.5` or `.25`: no exponent, no `nan` or `inf`, no sign
// other than a leading minus.
std::optional<double> parseDecimal(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "empty number";
        return std::nullopt;
    }
    double value = 0;
    // The fixed format stops at an `e`, so `1e5` leaves `e5` unread and fails the end check below.
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        error = "number out of range: '" + std::string(text) + "'";
        return std::nullopt;
    }
    // from_chars also accepts `nan` and `inf`, hence the isfinite test; the comparison with `end`
    // refuses trailing characters, as in `12px`.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        error = "not a finite decimal number: '" + std::string(text) + "'";
        return std::nullopt;
    }
    return value;
}

// Cuts the word at its commas first and converts afterwards, so a wrong field count is reported
// ahead of a bad number. A time that is not given stays 0.
std::optional<gestures::StrokePoint> parsePoint(std::string_view word, std::string& error) {
    std::array<std::string_view, 3> fields{};
    std::size_t count = 0;
    std::string_view rest = word;
    while (true) {
        const std::size_t comma = rest.find(',');
        // Tested before the store, so a fourth field never writes past the array. `1,2,3,` fails
        // here too, since its last comma opens a fourth, empty field.
        if (count == fields.size()) {
            error = "point '" + std::string(word) + "' has more than 3 fields";
            return std::nullopt;
        }
        fields[count++] = rest.substr(0, comma);
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    if (count < 2) {
        error = "point '" + std::string(word) + "' needs x,y or x,y,t";
        return std::nullopt;
    }
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < count; ++i) {
        std::string why;
        const std::optional<double> v = parseDecimal(fields[i], why);
        if (!v) {
            error = "point '" + std::string(word) + "': " + why;
            return std::nullopt;
        }
        const bool isTime = i == 2;
        if ((!isTime && (*v > kMaxCoordinate || *v < kMinCoordinate)) ||
            (isTime && std::abs(*v) > kMaxTime)) {
            error = "point '" + std::string(word) + "': number out of range: '" +
                    std::string(fields[i]) + "'";
            return std::nullopt;
        }
        values[i] = *v;
    }
    return gestures::StrokePoint{values[0], values[1], values[2]};
}

// The word after `key` when `line` is the comment `# key WORD ...`.
std::optional<std::string_view> commentTag(std::string_view line, std::string_view key) {
    std::string_view rest = line;
    // Relies on || running left to right: the first call takes the `#`, the second the key.
    // `#person` without a blank is one word and does not match.
    if (nextWord(rest) != "#" || nextWord(rest) != key) {
        return std::nullopt;
    }
    const std::string_view word = nextWord(rest);
    return word.empty() ? std::nullopt : std::optional(word);
}

}  // namespace

// The record is handed over last, once all points have parsed, so a failure halfway leaves only
// the error. Line number, person and shape keep their defaults for parseStrokeText to fill in.
LineResult parseStrokeLine(std::string_view line) {
    LineResult result;
    // nextWord does not count a carriage return as a blank, so it would stick to the last number
    // and make parseDecimal refuse it.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    std::string_view rest = line;
    const std::string_view label = nextWord(rest);
    if (label.empty() || label.front() == '#') {
        return result;
    }
    StrokeRecord record;
    // `none` leaves `expected` empty, just as a failed lookup does, so it has to be told apart
    // before the lookup.
    if (label != "none") {
        record.expected = gestures::standardGestureId(label);
        if (!record.expected) {
            result.error = "unknown label '" + std::string(label) + "'";
            return result;
        }
    }
    for (std::string_view word = nextWord(rest); !word.empty(); word = nextWord(rest)) {
        const std::optional<gestures::StrokePoint> point = parsePoint(word, result.error);
        if (!point) {
            return result;
        }
        record.points.push_back(*point);
    }
    if (record.points.empty()) {
        result.error = "label '" + std::string(label) + "' has no points";
        return result;
    }
    result.record = std::move(record);
    return result;
}

StrokeFile parseStrokeText(std::string_view text, std::string_view name) {
    StrokeFile file;
    std::size_t lineNumber = 0;
    std::string person;
    std::string shape;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        // Without a final newline the rest of the text is the last line; with one, no extra empty
        // line is counted after it.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // A new person clears the shape, so that the strokes that follow do not inherit the
        // previous person's. A shape comment therefore has to come after its person comment.
        if (const auto id = commentTag(line, "person")) {
            person = *id;
            shape.clear();
        } else if (const auto shapeName = commentTag(line, "shape")) {
            shape = *shapeName;
        }
        LineResult parsed = parseStrokeLine(line);
        if (!parsed.error.empty()) {
            // The strokes read before the bad line stay in the result, so callers have to look at
            // `error` rather than at whether `strokes` is empty.
            file.error = std::string(name) + ":" + std::to_string(lineNumber) + ": " + parsed.error;
            return file;
        }
        if (parsed.record) {
            parsed.record->line = lineNumber;
            parsed.record->person = person;
            parsed.record->shape = shape;
            file.strokes.push_back(std::move(*parsed.record));
        }
    }
    return file;
}

StrokeFile readStrokeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        StrokeFile file;
        file.error = path + ": cannot open";
        return file;
    }
    // An empty file ends up as empty text, which gives no strokes and no error.
    std::ostringstream text;
    text << in.rdbuf();
    return parseStrokeText(text.str(), path);
}

std::string_view labelOf(std::optional<gestures::GestureId> id) {
    return id ? gestures::standardIdentifier(*id).value_or("?") : "none";
}

}  // namespace tools
