// SPDX-License-Identifier: MIT
#include "platform/number_text.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Writes numbers as text, floating-point values with at most 15 significant digits and no trailing
// zeros. FloatToStr() leaves the rounding to snprintf, takes the result apart into sign, digits
// and decimal exponent, and lays these out again in fixed or exponent form with the given
// separator. The overload without a separator uses the default locale's.
constexpr int kSignificantDigits = 15;
// The last exponent still written in fixed form: 0.0001 stays as it is, while 0.00001 becomes
// 1E-5.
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
    // Also true for negative zero, which therefore loses its sign.
    if (value == 0) {
        return QStringLiteral("0");
    }

    // "%.14e" rounds to 15 significant digits first, so the exponent we read back already
    // accounts for a carry (9.999...e14 becomes 1.00000000000000e+15).
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*e", kSignificantDigits - 1, value);
    const QString text = QString::fromLatin1(buffer.data());

    const bool negative = text.startsWith(u'-');
    const qsizetype ePos = text.indexOf(u'e');
    // For -125 the text is "-1.25000000000000e+02": the digits end up as "125" and the exponent as
    // 2.
    QString digits = text.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0));
    digits.remove(u'.');
    const int exponent = text.mid(ePos + 1).toInt();
    // At least one digit stays, as the exponent form reads the first.
    while (digits.size() > 1 && digits.endsWith(u'0')) {
        digits.chop(1);
    }

    QString result;
    if (negative) {
        result += u'-';
    }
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
        // Zeros between the separator and the first digit: 0.00125 has exponent -3 and digits
        // "125", so two are needed.
        result += QString(-exponent - 1, u'0');
        result += digits;
    } else {
        // 1200 has digits "12" and exponent 3, so four integer digits and two zeros to add; 12.5
        // has exponent 1 and is split after "12".
        const qsizetype integerDigits = exponent + 1;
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
