// SPDX-License-Identifier: MIT
// Any double turned into text must read back to the same value within 15 significant digits,
// and the text must have the shape of the general number format.
#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/services/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return 0;
    }
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const QString text = FloatToStr(value, u".");

    if (std::isnan(value)) {
        if (text != QStringLiteral("NAN"))
            std::abort();
        return 0;
    }
    if (std::isinf(value)) {
        if (text != (value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF")))
            std::abort();
        return 0;
    }

    static const QRegularExpression shape(QStringLiteral(
        R"(^-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$|^-?[1-9](\.[0-9]*[1-9])?E[+-][1-9][0-9]*$)"));
    if (!shape.match(text).hasMatch())
        std::abort();

    // At most 15 significant digits.
    int significant = 0;
    bool leading = true;
    for (QChar c : text) {
        if (c == u'E')
            break;
        if (!c.isDigit())
            continue;
        if (leading && c == u'0')
            continue;
        leading = false;
        ++significant;
    }
    if (significant > 15)
        std::abort();

    // Read back in long double: rounding the largest doubles to 15 digits goes past the double
    // range (1.79769313486232E+308), which is right for the text but would overflow strtod.
    const long double back = std::strtold(text.toLatin1().constData(), nullptr);
    const long double exact = value;
    if (value == 0) {
        if (text != QStringLiteral("0"))
            std::abort();
    } else if (std::fabs(back - exact) > std::fabs(exact) * 6e-15L) {
        std::abort();
    }
    return 0;
}
