/*
 * Feeds typed texts to ApplyRankEntry and checks both its answer and the rank it may change. A
 * text is taken only if it reads as a whole number from 1 to 10, hexadecimal forms included;
 * otherwise the old rank stays.
 */
#include "model/RankEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace vorsinta {
namespace {

struct TEntryCase {
    const char* Name;
    const char* Text;
    bool Taken;
    int32_t RankAfter; // the rank starts at 4
};

class RankEntryTable : public ::testing::TestWithParam<TEntryCase> {};

TEST_P(RankEntryTable, TakesOnlyRanksFromOneToTen)
{
    const TEntryCase& c = GetParam();
    // No accepted case yields 4, so a 4 afterwards proves that the rank was left alone.
    int32_t rank = 4;
    EXPECT_EQ(ApplyRankEntry(c.Text, rank), c.Taken);
    EXPECT_EQ(rank, c.RankAfter);
}

// "7.5" is refused, not cut to 7, and blanks are accepted before the number but not after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, RankEntryTable,
    ::testing::Values(
        TEntryCase{"one", "1", true, 1}, TEntryCase{"ten", "10", true, 10},
        TEntryCase{"blanks_before", "  5", true, 5}, TEntryCase{"plus", "+5", true, 5},
        TEntryCase{"hex_ten", "$A", true, 10}, TEntryCase{"zero", "0", false, 4},
        TEntryCase{"eleven", "11", false, 4}, TEntryCase{"minus_one", "-1", false, 4},
        TEntryCase{"hex_eleven", "0xB", false, 4}, TEntryCase{"letters", "abc", false, 4},
        TEntryCase{"fraction", "7.5", false, 4}, TEntryCase{"empty", "", false, 4},
        TEntryCase{"trailing_blank", "5 ", false, 4}, TEntryCase{"tab_before", "\t5", false, 4},
        TEntryCase{"hex_after_sign_and_blank", " +$5", true, 5}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

} // namespace
} // namespace vorsinta
