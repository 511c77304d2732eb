#include "model/RankEntry.h"
#include "model/Scoring.h"

#include "testkit/IntegerTextCases.h"

#include <gtest/gtest.h>

#include <string>

namespace vorsinta {
namespace {

using testkit::TIntegerTextCase;

// A typed rank is read by the same rule as a stored integer.
class RankNumberTable : public ::testing::TestWithParam<TIntegerTextCase> {};

TEST_P(RankNumberTable, ReadsTheTypedText)
{
    const TIntegerTextCase& c = GetParam();
    EXPECT_EQ(ReadRankNumber(c.Text), c.Expected) << '"' << c.Text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, RankNumberTable, ::testing::ValuesIn(testkit::IntegerTextCases()),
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
