/*
 * Checks that sweeping one cell of a rank matrix through the ranks 1 to 10 gives the same shares
 * and leaders as scoring ten separately edited matrices, and that titles, verdicts and table lines
 * word the sweep correctly. WithCell builds each edited matrix and DirectScoring scores it without
 * going through SweepOf, which gives the random test its expected values. Fixed examples then pin
 * the change points, the ties and the Russian wording. A cell stands for a criterion's importance
 * when its alternative is TRankEdit::ImportanceColumn, otherwise for one alternative's rank under
 * that criterion.
 */
#include "model/Sweep.h"
#include "model/Scoring.h"
#include "model/SweepText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace vorsinta {
namespace {

const TAnalysisNames Names{{"Квартира в центре", "Большая квартира", "Домик в деревне"},
                           {"Стоимость", "Дорога до работы", "Тишина"},
                           ","};

// The README's flat problem.
TRankMatrix WorkedExample()
{
    // The scores are 1/3 + 1/2 + 1/20 = 0.883, 1/2 + 1/6 + 1/8 = 0.792 and 1 + 1/8 + 1/4 = 1.375,
    // so alternative 2 leads as the matrix stands.
    return {{1, 2, 4}, {{3, 2, 1}, {1, 3, 4}, {5, 2, 1}}};
}

// Two alternatives level at importance 1 of the first criterion, the second ahead above it:
// 1/q + 1/2 against 1/(2q) + 1.
TRankMatrix TiedAtOne()
{
    return {{3, 1}, {{1, 2}, {2, 1}}};
}

// The matrix with the cell set to the rank, built by hand.
TRankMatrix WithCell(TRankMatrix matrix, const TSweepCell& cell, int32_t rank)
{
    // The kind of cell is asked first because ImportanceColumn is a marker and must not be used as
    // an index into a row of ranks.
    if (cell.IsImportance()) {
        matrix.Importance[cell.Criterion] = rank;
    } else {
        matrix.Rank[cell.Criterion][static_cast<std::size_t>(cell.Alternative)] = rank;
    }
    // The matrix came in by value, so the caller's copy keeps its rank and can be edited afresh
    // for the next one.
    return matrix;
}

int32_t CellRank(const TRankMatrix& matrix, const TSweepCell& cell)
{
    return cell.IsImportance()
               ? matrix.Importance[cell.Criterion]
               : matrix.Rank[cell.Criterion][static_cast<std::size_t>(cell.Alternative)];
}

// "1-3:2 4-10:0", for comparing ranges.
std::string RangesText(const std::vector<TImportanceRange>& ranges)
{
    std::string text;
    for (const TImportanceRange& range : ranges) {
        text += std::to_string(range.From) + "-" + std::to_string(range.To) + ":";
        // A comma follows each leader, so a tie of the first two alternatives at rank 1 alone
        // reads "1-1:0,1, ".
        for (std::size_t leader : range.Leaders) {
            text += std::to_string(leader) + ",";
        }
        text += " ";
    }
    return text;
}

// The shares and leaders of a matrix straight from the page's scoring and from the exact
// terms, without the analysis.
struct TDirect {
    std::vector<long double> Percent;
    std::vector<std::size_t> Leaders;
};

// Gets the shares from ResultShares in floating point but the leaders from integer sums, so that a
// tie does not depend on rounding.
TDirect DirectScoring(const TRankMatrix& matrix)
{
    std::vector<TSolElem> rows;
    for (std::size_t i = 0; i < matrix.Criteria(); ++i) {
        TSolElem& row = rows.emplace_back("");
        row.IndexQ = matrix.Importance[i];
        for (std::size_t j = 0; j < matrix.Alternatives(); ++j) {
            row.IndexA[j] = matrix.Rank[i][j];
        }
    }
    // Pointers are taken only once all rows exist: emplace_back may move the vector's elements,
    // which would leave earlier pointers dangling.
    std::vector<TSolElem*> pointers;
    for (TSolElem& row : rows) {
        pointers.push_back(&row);
    }
    TDirect direct;
    direct.Percent = ResultShares(pointers, matrix.Alternatives()).Percent;
    std::vector<int64_t> exact(matrix.Alternatives(), 0);
    for (std::size_t i = 0; i < matrix.Criteria(); ++i) {
        for (std::size_t j = 0; j < exact.size(); ++j) {
            // Each term is 1/(importance · rank) scaled to an integer, so equal products add equal
            // amounts whichever of the two factors is larger.
            exact[j] += ExactScale / (matrix.Importance[i] * matrix.Rank[i][j]);
        }
    }
    // All alternatives level with the maximum are collected, in ascending index order, the order
    // the comparison with the sweep's leaders relies on.
    for (std::size_t j = 0; j < exact.size(); ++j) {
        if (exact[j] == *std::max_element(exact.begin(), exact.end())) {
            direct.Leaders.push_back(j);
        }
    }
    return direct;
}

TEST(Sweep, EveryRankIsTheDirectScoringOfItsMatrix)
{
    // A fixed seed makes a failing trial repeatable with the same standard library.
    std::mt19937 random(22);
    std::uniform_int_distribution<int32_t> rank(LowestRank, HighestRank);
    for (int trial = 0; trial < 200; ++trial) {
        // The sizes run through 1 to 9 criteria and 2 to 9 alternatives. Trial 10, for example,
        // has 2 criteria and 4 alternatives.
        const std::size_t criteria = 1 + trial % 9, alternatives = 2 + trial % 8;
        TRankMatrix matrix{
            std::vector<int32_t>(criteria),
            std::vector<std::vector<int32_t>>(criteria, std::vector<int32_t>(alternatives))};
        for (std::size_t i = 0; i < criteria; ++i) {
            matrix.Importance[i] = rank(random);
            for (int32_t& r : matrix.Rank[i]) {
                r = rank(random);
            }
        }
        // Every third trial sweeps an importance, the others a rank. The remainders keep both
        // indices inside the matrix: trial 10 takes criterion 0 and alternative 2.
        const TSweepCell cell{trial % criteria, trial % 3 == 0
                                                    ? TRankEdit::ImportanceColumn
                                                    : static_cast<int>(trial % alternatives)};
        const TSweep sweep = SweepOf(matrix, cell);
        ASSERT_EQ(sweep.Points.size(), 10u);
        EXPECT_EQ(sweep.Current, CellRank(matrix, cell));
        for (int32_t r = LowestRank; r <= HighestRank; ++r) {
            // Points start at rank 1, so rank r is found at index r - 1.
            const TSweepPoint& point = sweep.Points[static_cast<std::size_t>(r - 1)];
            const TDirect direct = DirectScoring(WithCell(matrix, cell, r));
            EXPECT_EQ(point.Rank, r);
            // The shares are compared without tolerance: the sweep has to reach the very same
            // floating-point values as the direct scoring.
            EXPECT_EQ(point.Percent, direct.Percent) << "trial " << trial << ", rank " << r;
            EXPECT_EQ(point.Leaders, direct.Leaders) << "trial " << trial << ", rank " << r;
        }
        // The ranges cover 1..10 and part exactly where the leaders change.
        EXPECT_EQ(sweep.Ranges.front().From, LowestRank);
        EXPECT_EQ(sweep.Ranges.back().To, HighestRank);
        // A change point is the first rank with new leaders, so it is at least 2 and its
        // predecessor at index change - 2 exists.
        for (int32_t change : sweep.ChangePoints()) {
            EXPECT_NE(sweep.Points[static_cast<std::size_t>(change - 1)].Leaders,
                      sweep.Points[static_cast<std::size_t>(change - 2)].Leaders);
        }
        // ImportanceWhatIf gives its ranges per criterion and for importances only, so rank cells
        // have no counterpart to compare with.
        if (cell.IsImportance()) {
            EXPECT_EQ(RangesText(sweep.Ranges),
                      RangesText(ImportanceWhatIf(matrix)[cell.Criterion].Ranges))
                << "trial " << trial;
        }
    }
}

TEST(Sweep, ChangePointsAndTiesOfWorkedExamples)
{
    // At importance q alternative 2 has 1/q + 0.375 and alternative 0 has 1/(3q) + 0.55. The lead
    // of 2/(3q) over 0.175 holds at 3 (0.222) and is gone at 4 (0.167).
    const TSweep cost = SweepOf(WorkedExample(), {0, TRankEdit::ImportanceColumn});
    EXPECT_EQ(cost.Current, 1);
    EXPECT_EQ(cost.ChangePoints(), std::vector<int32_t>{4});
    ASSERT_EQ(cost.Ranges.size(), 2u);
    EXPECT_EQ(cost.Ranges[0].Leaders, std::vector<std::size_t>{2});
    EXPECT_EQ(cost.Ranges[1].Leaders, std::vector<std::size_t>{0});

    const TSweep tie = SweepOf(TiedAtOne(), {0, TRankEdit::ImportanceColumn});
    EXPECT_EQ(tie.Points[0].Leaders, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(tie.Points[0].Percent[0], tie.Points[0].Percent[1]);
    EXPECT_EQ(tie.ChangePoints(), std::vector<int32_t>{2});

    // Ranking «Квартира в центре» 1 under «Стоимость» makes it the best choice, 2 and worse
    // leave «Домик в деревне» first.
    const TSweep rank = SweepOf(WorkedExample(), {0, 0});
    // The sweep starts from the stored rank 3. Rank 1 gives alternative 0 a score of 1.55 against
    // 1.375, rank 2 only 1.05.
    EXPECT_EQ(rank.Current, 3);
    EXPECT_EQ(rank.ChangePoints(), std::vector<int32_t>{2});
}

TEST(Sweep, TheReportSweepsTheDecisiveCriterionOrTheFirst)
{
    const TAnalysis worked = Analyse(WorkedExample());
    // Asserted before front() is called on the list, which would be undefined for an empty one.
    ASSERT_FALSE(worked.Why.Decisive.empty());
    EXPECT_EQ(ReportSweepCell(worked),
              (TSweepCell{worked.Why.Decisive.front().Criterion, TRankEdit::ImportanceColumn}));
    // «A» first under both criteria: no single criterion decides.
    const TAnalysis clear = Analyse({{1, 1}, {{1, 5}, {1, 5}}});
    ASSERT_TRUE(clear.Why.Decisive.empty());
    EXPECT_EQ(ReportSweepCell(clear), (TSweepCell{0, TRankEdit::ImportanceColumn}));
}

TEST(SweepText, TitlesAndVerdicts)
{
    // The cases pair both kinds of cell with the forms a verdict can take here: a change of
    // leader, one leader throughout, a tie that ends and a tie that stays. Matrices with two
    // alternatives use the first two names.
    const struct {
        const char* Case;
        TRankMatrix Matrix;
        TSweepCell Cell;
        std::string Title;
        std::string Verdict;
    } cases[] = {
        {"importance-changes-once",
         WorkedExample(),
         {0, TRankEdit::ImportanceColumn},
         "Важность критерия «Стоимость» от 1 до 10, остальные оценки как сейчас",
         "При важности 1–3 лучший выбор — «Домик в деревне», при 4–10 — «Квартира в центре»."},
        {"rank-changes-at-two",
         WorkedExample(),
         {0, 0},
         "Оценка альтернативы «Квартира в центре» по критерию «Стоимость» от 1 до 10, остальные "
         "оценки как сейчас",
         "При оценке 1 лучший выбор — «Квартира в центре», при 2–10 — «Домик в деревне»."},
        {"one-leader-throughout",
         WorkedExample(),
         {2, 1},
         "Оценка альтернативы «Большая квартира» по критерию «Тишина» от 1 до 10, остальные "
         "оценки как сейчас",
         "При любой оценке от 1 до 10 лучший выбор — «Домик в деревне»."},
        {"tie-first",
         TiedAtOne(),
         {0, TRankEdit::ImportanceColumn},
         "Важность критерия «Стоимость» от 1 до 10, остальные оценки как сейчас",
         "При важности 1 первое место делят «Квартира в центре» и «Большая квартира», при 2–10 "
         "лучший выбор — «Большая квартира»."},
        {"tie-throughout",
         {{1, 1}, {{1, 1}, {2, 2}}},
         {0, TRankEdit::ImportanceColumn},
         "Важность критерия «Стоимость» от 1 до 10, остальные оценки как сейчас",
         "При любой важности от 1 до 10 первое место делят «Квартира в центре» и «Большая "
         "квартира»."},
    };
    for (const auto& c : cases) {
        const TSweep sweep = SweepOf(c.Matrix, c.Cell);
        EXPECT_EQ(SweepTitle(sweep, Names), c.Title) << c.Case;
        EXPECT_EQ(SweepVerdict(sweep, Names), c.Verdict) << c.Case;
    }
}

TEST(SweepText, TheTableNamesTheCurrentRankAndTheLeaders)
{
    const std::vector<std::string> lines =
        SweepTableLines(SweepOf(WorkedExample(), {0, TRankEdit::ImportanceColumn}), Names);
    ASSERT_EQ(lines.size(), 10u);
    // The shares are the scores 0.883, 0.792 and 1.375 over their sum 3.05. A no-break space keeps
    // each number with its per cent sign.
    EXPECT_EQ(lines[0], "Важность 1 (сейчас): «Квартира в центре» 28,96\u00a0%, «Большая "
                        "квартира» 25,96\u00a0%, «Домик в деревне» 45,08\u00a0%; лучший выбор — "
                        "«Домик в деревне»");
    // Cutting at the colon shows that a rank other than the current one carries no «сейчас» mark.
    EXPECT_EQ(lines[3].substr(0, lines[3].find(':')), "Важность 4");
    EXPECT_NE(lines[3].find("лучший выбор — «Квартира в центре»"), std::string::npos);
}

} // namespace
} // namespace vorsinta
