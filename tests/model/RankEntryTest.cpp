#include "model/RankEntry.h"
#include "model/Scoring.h"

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

class RankNumberTable : public ::testing::TestWithParam<TNumberCase> {};

TEST_P(RankNumberTable, ReadsTheTypedText)
{
    const TNumberCase& c = GetParam();
    EXPECT_EQ(ReadRankNumber(c.Text), c.Expected) << '"' << c.Text << '"';
}

const std::optional<int32_t> kNoNumber;

INSTANTIATE_TEST_SUITE_P(
    Texts, RankNumberTable,
    ::testing::Values(
        TNumberCase{"decimal", "7", 7}, TNumberCase{"leading_zeros", "0000000000000000007", 7},
        TNumberCase{"plus", "+5", 5}, TNumberCase{"minus", "-1", -1},
        TNumberCase{"leading_blanks", "   5", 5}, TNumberCase{"blanks_then_sign", "  -3", -3},
        TNumberCase{"dollar_hex", "$A", 10}, TNumberCase{"small_x_hex", "xa", 10},
        TNumberCase{"capital_x_hex", "X1f", 31}, TNumberCase{"zero_x_hex", "0x5", 5},
        TNumberCase{"zero_capital_x_hex", "0XA", 10}, TNumberCase{"sign_then_dollar", "+$5", 5},
        TNumberCase{"blank_then_zero_x", " 0x5", 5}, TNumberCase{"minus_hex", "-0x10", -16},
        TNumberCase{"largest", "2147483647", 2147483647},
        TNumberCase{"smallest", "-2147483648", INT32_MIN},
        TNumberCase{"largest_hex", "$7FFFFFFF", 2147483647},
        TNumberCase{"smallest_hex", "-$80000000", INT32_MIN},
        TNumberCase{"one_above_largest", "2147483648", kNoNumber},
        TNumberCase{"one_below_smallest", "-2147483649", kNoNumber},
        TNumberCase{"hex_beyond_range", "$FFFFFFFF", kNoNumber},
        TNumberCase{"very_long", "99999999999999999999999", kNoNumber},
        TNumberCase{"empty", "", kNoNumber}, TNumberCase{"blanks_only", "   ", kNoNumber},
        TNumberCase{"trailing_blank", "5 ", kNoNumber},
        TNumberCase{"tab_is_no_blank", "\t5", kNoNumber},
        TNumberCase{"no_break_space_is_no_blank", "\u00A05", kNoNumber},
        TNumberCase{"blank_after_sign", "+ 5", kNoNumber},
        TNumberCase{"sign_only", "-", kNoNumber}, TNumberCase{"two_signs", "+-5", kNoNumber},
        TNumberCase{"fraction", "7.5", kNoNumber}, TNumberCase{"letters", "abc", kNoNumber},
        TNumberCase{"hex_digit_without_marker", "5a", kNoNumber},
        TNumberCase{"marker_only", "$", kNoNumber}, TNumberCase{"zero_x_only", "0x", kNoNumber},
        TNumberCase{"two_markers", "0x$5", kNoNumber},
        TNumberCase{"marker_after_digit", "5x", kNoNumber},
        TNumberCase{"embedded_nul", std::string("5\0", 2), kNoNumber}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

struct TEntryCase {
    const char* Name;
    const char* Text;
    bool Taken;
    int32_t RankAfter;  // the rank starts at 4
};

class RankEntryTable : public ::testing::TestWithParam<TEntryCase> {};

TEST_P(RankEntryTable, TakesOnlyRanksFromOneToTen)
{
    const TEntryCase& c = GetParam();
    int32_t rank = 4;
    EXPECT_EQ(ApplyRankEntry(c.Text, rank), c.Taken);
    EXPECT_EQ(rank, c.RankAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RankEntryTable,
    ::testing::Values(TEntryCase{"one", "1", true, 1}, TEntryCase{"ten", "10", true, 10},
                      TEntryCase{"blanks_before", "  5", true, 5},
                      TEntryCase{"plus", "+5", true, 5}, TEntryCase{"hex_ten", "$A", true, 10},
                      TEntryCase{"zero", "0", false, 4}, TEntryCase{"eleven", "11", false, 4},
                      TEntryCase{"minus_one", "-1", false, 4},
                      TEntryCase{"hex_eleven", "0xB", false, 4},
                      TEntryCase{"letters", "abc", false, 4},
                      TEntryCase{"fraction", "7.5", false, 4}, TEntryCase{"empty", "", false, 4},
                      TEntryCase{"trailing_blank", "5 ", false, 4}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

}  // namespace
}  // namespace vorsinta
