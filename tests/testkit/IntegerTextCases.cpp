/*
 * Supplies a fixed table of texts paired with the integer each must read as, or with an empty
 * optional where the reading must be refused.
 */
#include "testkit/IntegerTextCases.h"

namespace vorsinta::testkit {

const std::vector<TIntegerTextCase>& IntegerTextCases()
{
    const std::optional<int32_t> none;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The limits are on the value, not the length: 21 digits may still read as 42, while
    // "$FFFFFFFF" is 4294967295 and must be refused, not wrapped to -1. A magnitude of 2147483648
    // fits only after a minus. The NUL case passes its length, 2, because a string built from the
    // bare literal would end at the "5" and become a valid number.
    static const std::vector<TIntegerTextCase> cases{
        {"decimal", "7", 7},
        {"zero", "0", 0},
        {"leading_zero", "07", 7},
        {"many_leading_zeros", "000000000000000000042", 42},
        {"leading_spaces", "  12", 12},
        {"plus", "+5", 5},
        {"minus", "-5", -5},
        {"spaces_then_sign", "  -3", -3},
        {"zero_x", "0x1A", 26},
        {"zero_capital_x", "0X1a", 26},
        {"dollar", "$1A", 26},
        {"small_x", "x1A", 26},
        {"capital_x", "X1f", 31},
        {"minus_zero_x", "-0x10", -16},
        {"plus_dollar", "+$5", 5},
        {"space_then_zero_x", " 0x5", 5},
        {"largest", "2147483647", 2147483647},
        {"smallest", "-2147483648", INT32_MIN},
        {"largest_hex", "$7FFFFFFF", 2147483647},
        {"smallest_hex", "-$80000000", INT32_MIN},
        {"one_above_largest", "2147483648", none},
        {"one_below_smallest", "-2147483649", none},
        {"hex_all_ones_out_of_range", "$FFFFFFFF", none},
        {"far_too_long", "123456789012345678901234567890", none},
        {"letters", "abc", none},
        {"empty", "", none},
        {"spaces_only", "   ", none},
        {"sign_only", "-", none},
        {"two_signs", "+-5", none},
        {"space_after_sign", "- 1", none},
        {"trailing_space", "5 ", none},
        {"trailing_letter", "12a", none},
        {"inner_space", "1 2", none},
        {"fraction", "7.5", none},
        {"marker_only", "$", none},
        {"zero_x_only", "0x", none},
        {"hex_digits_without_marker", "1A", none},
        {"marker_after_digits", "1x1", none},
        {"two_markers", "0x$1", none},
        {"tab_is_no_space", "\t5", none},
        {"no_break_space_is_no_space", "\u00A05", none},
        {"nul_after_digits", std::string("5\0", 2), none},
    };
    return cases;
}

} // namespace vorsinta::testkit
