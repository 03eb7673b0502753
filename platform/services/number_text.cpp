// SPDX-License-Identifier: MIT
#include "platform/services/number_text.h"

#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// Turns numbers into readable text. FloatToStr settles the special values first, then takes 15
// rounded digits and a decimal exponent from std::to_chars and places the separator itself, in
// fixed or exponent form by the size of the exponent.
constexpr int kSignificantDigits = 15;
constexpr int kSmallestFixedExponent = -4;
constexpr int kFirstExponentFormExponent = 15;

}  // namespace

QString IntToStr(std::int64_t value) {
    return QString::number(value);
}

QString FloatToStr(double value) {
    return FloatToStr(value, QLocale().decimalPoint());
}

QString FloatToStr(double value, QStringView decimalSeparator) {
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    // Catches -0 as well, which compares equal to 0 and would otherwise keep its minus sign.
    if (value == 0) {
        return QStringLiteral("0");
    }

    // Scientific form with 14 digits after the point rounds to 15 significant digits first, so
    // the exponent read back already accounts for a carry (9.999...e14 becomes
    // 1.00000000000000e+15). std::to_chars ignores the C locale, which Qt sets from the user's
    // settings: only the separator below comes from the user.
    std::array<char, 32> buffer{};
    // The longest result, such as -1.23456789012345e-308, takes 22 characters, so the 32-character
    // buffer cannot run out and the error code needs no check.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(written.ptr - buffer.data()));

    const bool negative = text.front() == '-';
    const std::size_t ePos = text.find('e');
    QString digits;
    // Drops the sign and the point: "-1.50000000000000e-05" leaves 150000000000000, which the
    // trimming below shortens to 15.
    for (const char c : text.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
        if (c != '.') {
            digits += QLatin1Char(c);
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(ePos + 1);
    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    while (digits.size() > 1 && digits.endsWith(u'0')) {
        digits.chop(1);
    }

    QString result;
    if (negative) {
        result += u'-';
    }
    // 0.000015 has digits 15 and exponent -5, giving "1.5E-5"; a lone digit gets no separator, as
    // in "1E+15".
    if (exponent < kSmallestFixedExponent || exponent >= kFirstExponentFormExponent) {
        result += digits.front();
        if (digits.size() > 1) {
            result += decimalSeparator;
            result += QStringView(digits).mid(1);
        }
        result += u'E';
        result += exponent < 0 ? u'-' : u'+';
        result += QString::number(std::abs(exponent));
    } else if (exponent < 0) {
        result += u'0';
        result += decimalSeparator;
        // For 0.05 the exponent is -2, so one zero stands between the separator and the 5.
        result += QString(-exponent - 1, u'0');
        result += digits;
    } else {
        const qsizetype integerDigits = exponent + 1;
        // 1200 has digits 12 and exponent 3: four integer digits, so two zeros are added. 12.5 has
        // digits 125 and exponent 1, so it splits after the second.
        if (digits.size() <= integerDigits) {
            result += digits;
            result += QString(integerDigits - digits.size(), u'0');
        } else {
            result += QStringView(digits).left(integerDigits);
            result += decimalSeparator;
            result += QStringView(digits).mid(integerDigits);
        }
    }
    return result;
}
