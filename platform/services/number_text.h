// SPDX-License-Identifier: MIT
// Numbers turned into the text a person reads in the log.
#pragma once

#include <QString>
#include <cstdint>

// Signed decimal, a leading minus for negative values, no grouping.
[[nodiscard]] QString IntToStr(std::int64_t value);

// The general number format: at most 15 significant digits, no trailing zeros, the decimal
// separator of the current locale (QLocale's default, which follows the user's settings
// unless a test pins it). Exponent form below 1E-4 and from 1E+15 up ("1.5E-5", "1E+15").
// 0 and -0 give "0"; not-a-number "NAN"; infinities "INF" and "-INF".
[[nodiscard]] QString FloatToStr(double value);

// The same with an explicit decimal separator, for callers that must not depend on the locale.
[[nodiscard]] QString FloatToStr(double value, QStringView decimalSeparator);
