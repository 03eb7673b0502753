// SPDX-License-Identifier: MIT
// Reading the tools' command lines strictly: a value that is malformed, out of its range or not
// finite is an error that names its option, never a zero or a wrapped-round count that runs on.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// What is wrong with a command line, in words for the person who typed it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words after the program's name, one at a time.
class Arguments {
public:
    Arguments(int argc, char** argv) : argc_(argc), argv_(argv) {}

    [[nodiscard]] bool done() const { return next_ >= argc_; }
    std::string_view next() { return argv_[next_++]; }

    // The word after `option`; an error naming the option when there is none.
    std::string_view valueOf(std::string_view option);
    // A decimal number from `low` to `high`, both included.
    double realOf(std::string_view option, double low, double high);
    // A whole number from `low` to `high`, both included.
    std::size_t wholeOf(std::string_view option, std::size_t low, std::size_t high);

private:
    int argc_;
    char** argv_;
    int next_ = 1;
};

// The words of a comma-separated list, in order; an empty word (",," or a trailing comma) is
// kept, for the caller to refuse in its own words.
std::vector<std::string_view> splitList(std::string_view text);

// The same checks on a value that did not come from the command line word by word.
double parseReal(std::string_view option, std::string_view text, double low, double high);
std::size_t parseWhole(std::string_view option, std::string_view text, std::size_t low,
                       std::size_t high);

}  // namespace cli
