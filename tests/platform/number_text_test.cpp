// SPDX-License-Identifier: MIT
#include "platform/services/number_text.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace {

// Pins the exact text of number conversions, integers first and then floating point. A table
// drives the form of FloatToStr that is given its separator, once with a dot and once with a
// comma, so digits and exponent form are checked apart from any locale. A fixture then switches
// Qt's default locale to check the form that looks the separator up.
TEST(IntToStr, writesSignedDecimalWithoutGrouping) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(27), "27");
    EXPECT_EQ(IntToStr(-3), "-3");
    EXPECT_EQ(IntToStr(1234567), "1234567");
    // The lowest value of a signed type has no positive counterpart in that type, so a conversion
    // that negates first and writes the digits afterwards would overflow here.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

struct FloatCase {
    double value;
    const char* text;  // with "." standing for the locale's decimal separator

    // Names a failing row by its expected text.
    friend void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.text; }
};

class FloatToStrTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatToStrTest, writesTheGeneralFormatWithThePassedSeparator) {
    const QString expected = QString::fromLatin1(GetParam().text);
    EXPECT_EQ(FloatToStr(GetParam().value, u"."), expected);
    QString comma = expected;
    // The separator must be the only difference between the two forms. Texts without one, such as
    // "100" or "1E+15", have to come out the same both times.
    comma.replace(u'.', u',');
    EXPECT_EQ(FloatToStr(GetParam().value, u","), comma);
}

// At most 15 significant digits are kept and trailing zeros are dropped, so 2.0 / 3 ends in 667
// and 0.5 stays short. Plain notation reaches down to 0.0001 and up to 15 whole digits: 1E-5 and
// 1E+15 are the first on each side to use an exponent. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    , FloatToStrTest,
    ::testing::Values(
        FloatCase{0.0, "0"}, FloatCase{-0.0, "0"}, FloatCase{1.0, "1"}, FloatCase{-1.0, "-1"},
        FloatCase{0.5, "0.5"}, FloatCase{-2.25, "-2.25"},
        FloatCase{1.5707963267949, "1.5707963267949"}, FloatCase{M_PI, "3.14159265358979"},
        FloatCase{0.1, "0.1"}, FloatCase{1.0 / 3, "0.333333333333333"},
        FloatCase{2.0 / 3, "0.666666666666667"}, FloatCase{100.0, "100"},
        FloatCase{123456.789, "123456.789"}, FloatCase{1E-4, "0.0001"},
        FloatCase{1.5E-4, "0.00015"}, FloatCase{1E-5, "1E-5"}, FloatCase{1.5E-5, "1.5E-5"},
        FloatCase{-1.5E-5, "-1.5E-5"}, FloatCase{1E+14, "100000000000000"},
        FloatCase{999999999999999.0, "999999999999999"}, FloatCase{1E+15, "1E+15"},
        // Rounding to 15 digits carries into the next power of ten and so into exponent form.
        FloatCase{9999999999999999.0, "1E+16"}, FloatCase{0.99999999999999999, "1"},
        FloatCase{1.23456789012345678E+20, "1.23456789012346E+20"}, FloatCase{1E+100, "1E+100"},
        FloatCase{5E-324, "4.94065645841247E-324"},
        FloatCase{1.7976931348623157E+308, "1.79769313486232E+308"},
        FloatCase{std::numeric_limits<double>::quiet_NaN(), "NAN"},
        FloatCase{std::numeric_limits<double>::infinity(), "INF"},
        FloatCase{-std::numeric_limits<double>::infinity(), "-INF"}));

// The one-argument form takes the separator from the locale; two locales with different
// separators must both come through.
class FloatToStrLocale : public ::testing::Test {
protected:
    // The default locale belongs to the whole process. It is put back here, even after a failed
    // check, so that tests running later don't inherit German.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(FloatToStrLocale, followsTheLocaleDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FloatToStr(-0.785398163397448), "-0.785398163397448");
    EXPECT_EQ(FloatToStr(1.5E-5), "1.5E-5");
    // With grouping this would read 1,234,567.5, and in the German case below 1.234.567,5.
    EXPECT_EQ(FloatToStr(1234567.5), "1234567.5") << "no grouping";

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FloatToStr(-0.785398163397448), "-0,785398163397448");
    // The separator changes inside the exponent form too, while the "E-5" part stays as it is.
    EXPECT_EQ(FloatToStr(1.5E-5), "1,5E-5");
    EXPECT_EQ(FloatToStr(1234567.5), "1234567,5") << "no grouping";
    EXPECT_EQ(FloatToStr(0.0), "0");
}

}  // namespace
