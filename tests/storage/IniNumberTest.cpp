#include "storage/IniNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vorsinta {
namespace {

struct TNumberCase {
    const char* Name;
    std::string Text;
    std::optional<int32_t> Expected;
};

class IniIntegerTable : public ::testing::TestWithParam<TNumberCase> {};

TEST_P(IniIntegerTable, ReadsTheStoredText)
{
    const TNumberCase& c = GetParam();
    EXPECT_EQ(ParseIniInteger(c.Text), c.Expected) << '"' << c.Text << '"';
}

const std::optional<int32_t> kNone;

INSTANTIATE_TEST_SUITE_P(
    Forms, IniIntegerTable,
    ::testing::Values(
        TNumberCase{"leading_zero", "07", 7}, TNumberCase{"leading_spaces", "  12", 12},
        TNumberCase{"zero_x", "0x1A", 26}, TNumberCase{"zero_capital_x", "0X1a", 26},
        TNumberCase{"dollar", "$1A", 26}, TNumberCase{"small_x", "x1A", 26},
        TNumberCase{"capital_x", "X1A", 26}, TNumberCase{"minus_zero_x", "-0x10", -16},
        TNumberCase{"plus", "+5", 5}, TNumberCase{"minus", "-5", -5},
        TNumberCase{"spaces_then_sign", "  -3", -3}, TNumberCase{"zero", "0", 0},
        TNumberCase{"many_leading_zeros", "000000000000000000042", 42},
        TNumberCase{"largest", "2147483647", 2147483647},
        TNumberCase{"smallest", "-2147483648", -2147483647 - 1},
        TNumberCase{"largest_hex", "$7FFFFFFF", 2147483647},
        TNumberCase{"smallest_hex", "-$80000000", -2147483647 - 1},
        TNumberCase{"one_above_largest", "2147483648", kNone},
        TNumberCase{"one_below_smallest", "-2147483649", kNone},
        TNumberCase{"hex_all_ones_out_of_range", "$FFFFFFFF", kNone},
        TNumberCase{"far_too_long", "123456789012345678901234567890", kNone},
        TNumberCase{"letters", "abc", kNone}, TNumberCase{"empty", "", kNone},
        TNumberCase{"spaces_only", "   ", kNone}, TNumberCase{"sign_only", "-", kNone},
        TNumberCase{"two_signs", "--1", kNone}, TNumberCase{"blank_after_sign", "- 1", kNone},
        TNumberCase{"trailing_space", "5 ", kNone}, TNumberCase{"trailing_letter", "12a", kNone},
        TNumberCase{"inner_space", "1 2", kNone}, TNumberCase{"fraction", "1.5", kNone},
        TNumberCase{"marker_only", "$", kNone}, TNumberCase{"zero_x_only", "0x", kNone},
        TNumberCase{"hex_digits_without_marker", "1A", kNone},
        TNumberCase{"marker_after_digits", "1x1", kNone}, TNumberCase{"two_markers", "0x$1", kNone},
        TNumberCase{"tab_is_no_space", "\t5", kNone},
        TNumberCase{"nul_after_digits", std::string("5\0", 2), kNone}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

} // namespace
} // namespace vorsinta
