// SPDX-License-Identifier: MIT
#include "tools/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace cli {
namespace {

// Appended piece by piece: GCC 12 wrongly warns of overlapping copies in "'" + std::string
// (its bug 105329) when building for Windows.
std::string quoted(std::string_view text) {
    std::string q(1, '\'');
    q.append(text);
    q += '\'';
    return q;
}

// Six significant digits with trailing zeros dropped, so 0.50 reads "0.5" and 1.0 reads "1"; a
// bound with more digits is rounded in the message, though the check itself uses the exact value.
std::string shortest(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

}  // namespace

std::string_view Arguments::valueOf(std::string_view option) {
    // next() does not check its index against argc, so the end has to be ruled out first. The word
    // is taken whatever it looks like, even one that starts with "--".
    if (done()) {
        throw UsageError(std::string(option) + " needs a value");
    }
    return next();
}

double Arguments::realOf(std::string_view option, double low, double high) {
    return parseReal(option, valueOf(option), low, high);
}

std::size_t Arguments::wholeOf(std::string_view option, std::size_t low, std::size_t high) {
    return parseWhole(option, valueOf(option), low, high);
}

double parseReal(std::string_view option, std::string_view text, double low, double high) {
    double v = 0;
    const char* end = text.data() + text.size();
    // from_chars reads the C locale's form whatever the user's locale: "0.5", never "0,5".
    const auto [stop, error] = std::from_chars(text.data(), end, v);
    // stop short of end means trailing text, as in "0.5x". from_chars also accepts "inf" and
    // "nan", and a NaN compares false with both bounds, so without isfinite it would pass the
    // range check.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(v) || v < low ||
        v > high) {
        throw UsageError(std::string(option) + ": " + quoted(text) + " is not a number from " +
                         shortest(low) + " to " + shortest(high));
    }
    return v;
}

std::size_t parseWhole(std::string_view option, std::string_view text, std::size_t low,
                       std::size_t high) {
    std::size_t v = 0;
    const char* end = text.data() + text.size();
    // For an unsigned type from_chars takes no minus sign, so "-1" is an error instead of a huge
    // count, and a number too large for size_t sets error as well.
    const auto [stop, error] = std::from_chars(text.data(), end, v);
    if (text.empty() || error != std::errc() || stop != end || v < low || v > high) {
        throw UsageError(std::string(option) + ": " + quoted(text) +
                         " is not a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high));
    }
    return v;
}

std::vector<std::string_view> splitList(std::string_view text) {
    std::vector<std::string_view> words;
    while (true) {
        const std::size_t comma = text.find(',');
        // With no comma left, npos as the length takes the whole rest. "a,,b" gives "a", "" and
        // "b", and an empty text gives one empty word. The words are views into the caller's
        // characters, which must outlive them.
        words.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) {
            return words;
        }
        text.remove_prefix(comma + 1);
    }
}

}  // namespace cli
