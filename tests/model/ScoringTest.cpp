/*
 * Checks the scores of alternatives and the result lines built from them. TMatrix turns plain
 * lists of ranks into rows; AltScore sums 1/(importance × rank) over them, and ResultLines shows
 * each score as a percentage of the total, followed by an empty line and the best alternative.
 * Besides ordinary matrices, the tests pin down arithmetic in the last binary place, where
 * extended precision and the way of rounding change the digits shown.
 */
#include "model/Scoring.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vorsinta {
namespace {

// One criterion: its importance, then its rank for each alternative.
struct TRowRanks {
    int32_t IndexQ;
    std::vector<int32_t> IndexA;
};

// The rows of a matrix, owned here as the grid owns them in the program.
class TMatrix {
public:
    explicit TMatrix(const std::vector<TRowRanks>& ranks)
    {
        for (const TRowRanks& rank : ranks) {
            auto row = std::make_unique<TSolElem>("Критерий");
            row->IndexQ = rank.IndexQ;
            for (std::size_t j = 0; j < rank.IndexA.size(); ++j) {
                row->IndexA[j] = rank.IndexA[j];
            }
            // The plain pointer has to be taken before the move, which leaves row null. It stays
            // valid when FOwned grows, since only the unique_ptrs move, not the elements.
            FRows.push_back(row.get());
            FOwned.push_back(std::move(row));
        }
    }

    // The pointers are borrowed: the TMatrix must outlive their use.
    const std::vector<TSolElem*>& Rows() const { return FRows; }

private:
    std::vector<std::unique_ptr<TSolElem>> FOwned;
    std::vector<TSolElem*> FRows;
};

// The count may be at most 9, the number of stock names; a larger one would read past the array.
std::vector<std::string> Names(std::size_t count)
{
    static const char* const StockNames[] = {"Дом",  "Сад",  "Лес",  "Луг",  "Река",
                                             "Поле", "Гора", "Море", "Озеро"};
    return std::vector<std::string>(StockNames, StockNames + count);
}

TEST(ResultLines, WorkedExampleOfTwoCriteriaAndTwoAlternatives)
{
    const TMatrix matrix({{1, {1, 2}}, {2, {2, 1}}});
    // 1/(1·1) + 1/(2·2) = 1.25 and 1/(1·2) + 1/(2·1) = 1, so the shares are 1.25/2.25 = 55.56 %
    // and 44.44 %.
    EXPECT_DOUBLE_EQ(AltScore(matrix.Rows(), 0), 1.25);
    EXPECT_DOUBLE_EQ(AltScore(matrix.Rows(), 1), 1.0);
    EXPECT_EQ(
        ResultLines(matrix.Rows(), Names(2), ","),
        (std::vector<std::string>{"Дом      55,56%", "Сад      44,44%", "", "Лучший выбор : Дом"}));
}

struct TResultCase {
    const char* Name;
    std::vector<TRowRanks> Ranks;
    // Number of names passed in; Percentages needs at least as many entries, because the test
    // indexes it up to this count.
    std::size_t Alternatives;
    std::vector<std::string> Percentages; // the field of ten characters of each line
    std::string Best;
};

class ResultLinesTable : public ::testing::TestWithParam<TResultCase> {};

TEST_P(ResultLinesTable, ShowsEveryShareAndTheBest)
{
    const TResultCase& c = GetParam();
    const TMatrix matrix(c.Ranks);
    const std::vector<std::string> names = Names(c.Alternatives);
    std::vector<std::string> expected;
    for (std::size_t j = 0; j < c.Alternatives; ++j) {
        expected.push_back(names[j] + " " + c.Percentages[j] + "%");
    }
    expected.emplace_back();
    expected.push_back("Лучший выбор : " + c.Best);
    EXPECT_EQ(ResultLines(matrix.Rows(), names, ","), expected);
}

// Equal best scores go to the first: in the case of five, the third and fifth both score 1 + 1/4
// of the total 3.675, and the third is named. With no rows the total is zero, yet the shares read
// 0,00 and the first alternative is still named.
INSTANTIATE_TEST_SUITE_P(
    Matrices, ResultLinesTable,
    ::testing::Values(
        TResultCase{
            "all_ones_two", {{1, {1, 1}}, {1, {1, 1}}}, 2, {"     50,00", "     50,00"}, "Дом"},
        TResultCase{"all_ones_three",
                    {{1, {1, 1, 1}}, {1, {1, 1, 1}}},
                    3,
                    {"     33,33", "     33,33", "     33,33"},
                    "Дом"},
        TResultCase{"equal_best_at_two_and_four",
                    {{1, {5, 4, 1, 3, 1}}, {2, {5, 4, 2, 3, 2}}},
                    5,
                    {"      8,16", "     10,20", "     34,01", "     13,61", "     34,01"},
                    "Лес"},
        TResultCase{"single_row", {{3, {1, 2}}}, 2, {"     66,67", "     33,33"}, "Дом"},
        TResultCase{"last_is_best",
                    {{1, {10, 9, 1}}, {10, {1, 1, 1}}},
                    3,
                    {"     13,24", "     13,97", "     72,79"},
                    "Лес"},
        // Ranks a file can hold beyond 1..10: 0 and below count as 1, above 10 as they are.
        TResultCase{"rank_zero_counts_as_one",
                    {{0, {0, 1}}, {1, {-3, 1}}},
                    2,
                    {"     50,00", "     50,00"},
                    "Дом"},
        TResultCase{"rank_above_ten_kept", {{1, {20, 5}}}, 2, {"     20,00", "     80,00"}, "Сад"},
        TResultCase{"no_rows", {}, 2, {"      0,00", "      0,00"}, "Дом"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(ResultLines, NamelessAlternativeLeavesTheBlankAndAnEmptyBest)
{
    const TMatrix matrix({{1, {1, 2}}});
    // The blank between name and field remains, so the line starts with six blanks: that one and
    // five of padding.
    EXPECT_EQ(ResultLines(matrix.Rows(), {"", "Сад"}, "."),
              (std::vector<std::string>{"      66.67%", "Сад      33.33%", "", "Лучший выбор : "}));
}

TEST(ResultLines, NoAlternativesGiveOnlyTheBestLine)
{
    // The row holds two ranks, but the list of names decides how many share lines appear.
    const TMatrix matrix({{1, {1, 1}}});
    EXPECT_EQ(ResultLines(matrix.Rows(), {}, ","),
              (std::vector<std::string>{"", "Лучший выбор : "}));
}

// Rank matrices found by search whose share is a tie in exact arithmetic (x.xx5) and comes
// out of the extended arithmetic a few units of the last place below it. printf rounds that
// binary value down; its 18-digit form is the tie again and rounds up.
struct TTieCase {
    const char* Name;
    std::vector<TRowRanks> Ranks;
    std::size_t Alternatives;
    std::size_t Alternative;
    const char* Printf;
    const char* Shown;
};

class RoundingTieTable : public ::testing::TestWithParam<TTieCase> {};

TEST_P(RoundingTieTable, RoundsTheEighteenDigitForm)
{
    const TTieCase& c = GetParam();
    const TMatrix matrix(c.Ranks);
    // The total is rounded to double after each addition, while the share below stays extended.
    // Another order or precision could shift the last bits, and these cases depend on them.
    double total = 0;
    for (std::size_t j = 0; j < c.Alternatives; ++j) {
        total = static_cast<double>(static_cast<long double>(total) +
                                    AltScore(matrix.Rows(), static_cast<int>(j)));
    }
    const long double share =
        100.0L * AltScore(matrix.Rows(), static_cast<int>(c.Alternative)) / total;
    char printed[32];
    std::snprintf(printed, sizeof printed, "%10.2Lf", share);
    // Stops the test if the share no longer lies just below the tie. Both ways of rounding would
    // then agree, and the check below would pass without proving anything.
    ASSERT_STREQ(printed, c.Printf) << "not the rounding case any more";

    const std::vector<std::string> lines = ResultLines(matrix.Rows(), Names(c.Alternatives), ".");
    EXPECT_EQ(lines[c.Alternative], Names(c.Alternatives)[c.Alternative] + " " + c.Shown + "%");
}

INSTANTIATE_TEST_SUITE_P(
    FoundBySearch, RoundingTieTable,
    ::testing::Values(
        // 123/8 %
        TTieCase{
            "two_by_three", {{10, {6, 1, 7}}, {9, {7, 4, 3}}}, 3, 0, "     15.37", "     15.38"},
        // 277/8 %
        TTieCase{"three_by_two",
                 {{9, {8, 8}}, {7, {4, 6}}, {1, {2, 1}}},
                 2,
                 0,
                 "     34.62",
                 "     34.63"},
        // 443/8 %
        TTieCase{"second_alternative",
                 {{9, {3, 9}}, {10, {1, 9}}, {4, {3, 1}}},
                 2,
                 1,
                 "     55.37",
                 "     55.38"},
        // 177/8 %
        TTieCase{"ones_and_sevens",
                 {{1, {7, 9}}, {1, {6, 1}}, {8, {3, 1}}},
                 2,
                 0,
                 "     22.12",
                 "     22.13"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(AltScore, SumsInExtendedPrecisionRoundedToDoubleAtEveryStep)
{
    // 1/(8*9) + 1/5 = 77/360. In extended precision the sum is the double nearest to 77/360;
    // plain double arithmetic ends one unit of the last place above it (0x1.b60b60b60b60cp-3).
    const TMatrix matrix({{8, {9}}, {1, {5}}});
    // Compared exactly: EXPECT_DOUBLE_EQ accepts a distance of up to four units of the last place
    // and would hide the single unit at stake.
    EXPECT_EQ(AltScore(matrix.Rows(), 0), 0x1.b60b60b60b60bp-3);
}

TEST(AltScore, RefusesAnAlternativeBeyondTheRow)
{
    // EXPECT_THROW also accepts a type derived from std::out_of_range, but not another exception
    // or a plain return.
    const TMatrix matrix({TRowRanks{1, {1}}});
    EXPECT_THROW(AltScore(matrix.Rows(), 10), std::out_of_range);
}

} // namespace
} // namespace vorsinta
