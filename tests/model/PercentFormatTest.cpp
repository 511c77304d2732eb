#include "model/FixedFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace vorsinta {
namespace {

// The extended value n units of the last place below x.
long double StepsBelow(long double x, int n)
{
    for (int k = 0; k < n; ++k) {
        x = std::nextafter(x, 0.0L);
    }
    return x;
}

std::string PrintfFixed(long double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%10.2Lf", value);
    return buffer;
}

struct TFormatCase {
    const char* Name;
    long double Value;
    const char* Separator;
    const char* Expected;
};

class FixedFormatTable : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(FixedFormatTable, FormatsTenWideWithTwoDecimals)
{
    const TFormatCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.Value, 10, 2, c.Separator), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FixedFormatTable,
    ::testing::Values(
        TFormatCase{"zero", 0.0L, ",", "      0,00"},
        TFormatCase{"hundred", 100.0L, ",", "    100,00"},
        TFormatCase{"full_stop", 100.0L * 1.25L / 2.25L, ".", "     55.56"},
        TFormatCase{"comma", 100.0L * 1.0L / 2.25L, ",", "     44,44"},
        TFormatCase{"third", 100.0L / 3.0L, ",", "     33,33"},
        TFormatCase{"two_thirds", 200.0L / 3.0L, ",", "     66,67"},
        TFormatCase{"half_cent_up", 0.005L, ",", "      0,01"},
        TFormatCase{"below_half_cent", 0.0049L, ",", "      0,00"},
        TFormatCase{"tiny", 1e-30L, ",", "      0,00"},
        TFormatCase{"carry_into_units", 9.995L, ",", "     10,00"},
        TFormatCase{"carry_into_new_digit", 99.9999999L, ",", "    100,00"},
        TFormatCase{"negative_half_away", -1.005L, ",", "     -1,01"},
        TFormatCase{"negative_rounds_to_zero", -0.001L, ",", "      0,00"},
        TFormatCase{"wider_than_field_not_cut", 12345678901.5L, ",", "12345678901,50"},
        TFormatCase{"beyond_eighteen_digits", 1e20L, ",", "100000000000000000000,00"},
        TFormatCase{"two_byte_separator_counts_once", 1.5L, "\u066B", "      1\u066B50"},
        TFormatCase{"not_a_number", NAN, ",", "       nan"},
        TFormatCase{"infinite", -INFINITY, ",", "      -inf"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// Values just below a half of the last shown place: printf rounds the exact binary value
// down, the 18-digit form has already become ...5 and rounds up.
TEST(FixedFormat, RoundsTheEighteenDigitFormNotTheBinaryValue)
{
    const long double justBelow = StepsBelow(10.125L, 25);
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.22Lf", justBelow);
    ASSERT_EQ(std::string(exact).substr(0, 23), "10.12499999999999997831");

    EXPECT_EQ(PrintfFixed(justBelow), "     10.12");
    EXPECT_EQ(FormatFixed(justBelow, 10, 2, ","), "     10,13");

    // Far enough below that even 18 digits show the 4: both round down.
    const long double wellBelow = StepsBelow(10.125L, 1000);
    EXPECT_EQ(FormatFixed(wellBelow, 10, 2, ","), "     10,12");
}

TEST(FixedFormat, HalfGoesAwayFromZeroWherePrintfGoesToEven)
{
    // 0.125 is exact in binary: printf rounds the tie to even, the rule rounds it up.
    EXPECT_EQ(PrintfFixed(0.125L), "      0.12");
    EXPECT_EQ(FormatFixed(0.125L, 10, 2, "."), "      0.13");
    EXPECT_EQ(FormatFixed(-0.125L, 10, 2, "."), "     -0.13");
}

} // namespace
} // namespace vorsinta
