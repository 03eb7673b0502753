// SPDX-License-Identifier: MIT
// Number text in a process whose user settings use a decimal comma (CTest runs this under
// LC_ALL=de_DE.UTF-8). The Qt application sets the C library's locale from the environment
// as the program's does, so any formatting that follows the C locale shows up here.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "platform/services/number_text.h"

namespace {

struct CommaCase {
    const char* name;
    double value;
    const char* text;

    friend void PrintTo(const CommaCase& c, std::ostream* os) { *os << c.name; }
};

class CommaLocale : public ::testing::TestWithParam<CommaCase> {};

// Both locales must really be German, or the test would prove nothing.
TEST(CommaLocaleSetting, cAndQtLocalesUseADecimalComma) {
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")
        << "the C locale is " << std::setlocale(LC_NUMERIC, nullptr)
        << "; scripts/install-deps.sh generates de_DE.UTF-8";
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}

TEST_P(CommaLocale, writesOneCommaAndNoDot) {
    const std::string text = FloatToStr(GetParam().value).toStdString();
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(std::count(text.begin(), text.end(), '.'), 0) << text;
    EXPECT_LE(std::count(text.begin(), text.end(), ','), 1) << text;

    // Read back without any locale (and in a wider type, as the largest double rounds up past
    // its own range), the text is the value to 15 significant digits.
    std::string plain = text;
    std::replace(plain.begin(), plain.end(), ',', '.');
    long double readBack = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), readBack);
    ASSERT_EQ(error, std::errc{}) << plain;
    ASSERT_EQ(end, plain.data() + plain.size()) << plain;
    const long double value = GetParam().value;
    EXPECT_LE(std::abs(readBack - value), std::abs(value) * 5E-15L) << plain;
}

INSTANTIATE_TEST_SUITE_P(
    , CommaLocale,
    ::testing::Values(
        CommaCase{"pi_3", M_PI / 3, "1,0471975511966"}, CommaCase{"minus_half", -0.5, "-0,5"},
        CommaCase{"quarter", 0.25, "0,25"}, CommaCase{"small_exponent_form", 1.5E-5, "1,5E-5"},
        CommaCase{"first_exponent_form", 1E+15, "1E+15"},
        CommaCase{"above_first_exponent_form", 1.25E+15, "1,25E+15"},
        CommaCase{"grouping_would_show", 123456.789, "123456,789"},
        CommaCase{"negative_exponent", -2.5E-100, "-2,5E-100"},
        CommaCase{"largest", std::numeric_limits<double>::max(), "1,79769313486232E+308"},
        CommaCase{"lowest", std::numeric_limits<double>::lowest(), "-1,79769313486232E+308"},
        CommaCase{"smallest_normal", std::numeric_limits<double>::min(), "2,2250738585072E-308"},
        CommaCase{"smallest", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
