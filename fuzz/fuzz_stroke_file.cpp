// SPDX-License-Identifier: MIT
// Any text given to the stroke file reader: either strokes, each from a line that reads as a
// stroke on its own, with finite points; or `NAME:LINE: message` naming a line of the text that
// the line reader rejects with that message, every line before it being fine. Strokes written
// back in the file format read back to the same records.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gestures/catalogue.h"
#include "tools/stroke_file.h"

namespace {

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

// The lines as the reader counts them: split at '\n', no empty line after a final '\n'.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        lines.push_back(text.substr(0, newline));
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    }
    return lines;
}

void appendNumber(std::string& out, double v) {
    std::array<char, 400> buffer{};
    // Shortest fixed notation that reads back to the same double; the format has no exponent.
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed);
    check(ec == std::errc());
    out.append(buffer.data(), end);
}

// The records written back, each on its own line number; other lines left blank.
std::string writeBack(const std::vector<tools::StrokeRecord>& records) {
    std::string out;
    std::size_t line = 1;
    for (const tools::StrokeRecord& r : records) {
        for (; line < r.line; ++line) {
            out += '\n';
        }
        if (r.expected) {
            const std::optional<std::string_view> name = gestures::standardIdentifier(*r.expected);
            check(name.has_value());
            out += *name;
        } else {
            out += "none";
        }
        for (const gestures::StrokePoint& p : r.points) {
            out += ' ';
            appendNumber(out, p.x);
            out += ',';
            appendNumber(out, p.y);
            out += ',';
            appendNumber(out, p.t);
        }
        out += '\n';
        ++line;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = splitLines(text);
    const tools::StrokeFile file = tools::parseStrokeText(text, "in");

    // Lines up to the error (or all of them) must give exactly the strokes returned.
    std::size_t good = lines.size();
    if (!file.error.empty()) {
        std::string_view e = file.error;
        check(e.starts_with("in:"));
        e.remove_prefix(3);
        std::size_t number = 0;
        const auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), number);
        check(ec == std::errc() && end != e.data() && e.front() != '0');
        e.remove_prefix(static_cast<std::size_t>(end - e.data()));
        check(e.starts_with(": ") && e.size() > 2);
        e.remove_prefix(2);
        check(number >= 1 && number <= lines.size());
        const tools::LineResult bad = tools::parseStrokeLine(lines[number - 1]);
        check(!bad.record && bad.error == e);
        good = number - 1;
    }

    std::size_t next = 0;
    for (std::size_t i = 0; i < good; ++i) {
        const tools::LineResult one = tools::parseStrokeLine(lines[i]);
        check(one.error.empty());
        if (!one.record) {
            continue;
        }
        check(next < file.strokes.size());
        const tools::StrokeRecord& r = file.strokes[next++];
        check(r.line == i + 1);
        check(r.expected == one.record->expected && r.points == one.record->points);
        check(!r.points.empty());
        for (const gestures::StrokePoint& p : r.points) {
            check(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.t));
        }
    }
    check(next == file.strokes.size());

    if (file.error.empty()) {
        const tools::StrokeFile again = tools::parseStrokeText(writeBack(file.strokes), "out");
        check(again.error.empty());
        // Written back without the comments, the records keep their line, label and points but
        // not the person and shape that comments gave them.
        check(again.strokes.size() == file.strokes.size());
        for (std::size_t i = 0; i < again.strokes.size() && i < file.strokes.size(); ++i) {
            const tools::StrokeRecord& a = again.strokes[i];
            const tools::StrokeRecord& b = file.strokes[i];
            check(a.line == b.line && a.expected == b.expected && a.points == b.points);
        }
    }
    return 0;
}
