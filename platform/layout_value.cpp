// SPDX-License-Identifier: MIT
#include "platform/layout_value.h"

#include <charconv>

#include "platform/color_names.h"

namespace {

// Reads the text of a layout property as the type the property needs, and throws LayoutValueError
// when it does not fit. Lists are cut into views of the original text, not copies, so the words
// stay valid only as long as that text does.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::string_view> splitLayoutWords(std::string_view text) {
    std::vector<std::string_view> words;
    // Blank text has to leave here, because the loop below would take it for an empty word and
    // throw.
    if (trimmed(text).empty()) {
        return words;
    }
    while (true) {
        const auto comma = text.find(',');
        const std::string_view word = trimmed(text.substr(0, comma));
        // An empty word is an error, so "a,,b" and "a," both throw.
        if (word.empty()) {
            throw LayoutValueError{};
        }
        words.push_back(word);
        if (comma == std::string_view::npos) {
            return words;
        }
        text.remove_prefix(comma + 1);
    }
}

QString LayoutValue::toText() const {
    return QString::fromUtf8(text_.data(), static_cast<qsizetype>(text_.size()));
}

int LayoutValue::toInt() const {
    int value = 0;
    const char* end = text_.data() + text_.size();
    const auto [ptr, error] = std::from_chars(text_.data(), end, value);
    // The whole text must be the number: "24px" stops before the end, " 24" and "+24" do not
    // parse, and a value too large for int sets the error.
    if (text_.empty() || error != std::errc{} || ptr != end) {
        throw LayoutValueError{};
    }
    return value;
}

int LayoutValue::toInt(int lowest, int highest) const {
    const int value = toInt();
    // Both bounds are allowed values.
    if (value < lowest || value > highest) {
        throw LayoutValueError{};
    }
    return value;
}

bool LayoutValue::toBool() const {
    if (text_ == "True") {
        return true;
    }
    if (text_ == "False") {
        return false;
    }
    throw LayoutValueError{};
}

TColor LayoutValue::toColor() const {
    if (const auto color = colorFromName(text_)) {
        return *color;
    }
    throw LayoutValueError{};
}

std::vector<std::string_view> LayoutValue::toSetWords() const {
    const std::string_view text = trimmed(text_);
    // The size check comes first: front() and back() need a character, and a lone bracket must not
    // pass as a pair.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
        throw LayoutValueError{};
    }
    return splitLayoutWords(text.substr(1, text.size() - 2));
}

TGestureEvent LayoutValue::toGestureHandler() const {
    TGestureEvent handler = context_.GestureHandler(text_);
    // An unknown handler name is an error rather than an event left unset.
    if (!handler) {
        throw LayoutValueError{};
    }
    return handler;
}
