/*
 * Checks the analysis of a rank matrix against hand-worked figures and against brute force. An
 * alternative scores the sum of 1 / (importance * rank) over the criteria, held as integers scaled
 * by ExactScale, so a tie is a true equality; the highest score wins. Helpers build matrices and
 * walk through the neighbours of a given one, and these slow, plain searches judge the smallest
 * flip and the robustness shares. Further tests cover the reasons for a win, dominance remarks and
 * importance ranges. Random matrices come from seeded generators, and counters make sure that
 * enough of them were really compared.
 */
#include "model/Analysis.h"
#include "model/FixedFormat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace vorsinta {
namespace {

// The problem of the README's matrix: importance 1, 2, 4 of «Стоимость», «Дорога до работы»,
// «Тишина»; the alternatives «Квартира в центре», «Большая квартира», «Домик в деревне».
TRankMatrix WorkedExample()
{
    // Importance ranks first, then one row per criterion with a rank per alternative; rank 1 is
    // best. The scores are 1/3 + 1/2 + 1/20, 1/2 + 1/6 + 1/8 and 1 + 1/8 + 1/4, so the third
    // alternative wins with 1.375.
    return {{1, 2, 4}, {{3, 2, 1}, {1, 3, 4}, {5, 2, 1}}};
}

TRankMatrix Uniform(std::size_t criteria, std::size_t alternatives, int32_t rank)
{
    return {std::vector<int32_t>(criteria, rank),
            std::vector<std::vector<int32_t>>(criteria, std::vector<int32_t>(alternatives, rank))};
}

TRankMatrix RandomMatrix(std::mt19937& random, std::size_t criteria, std::size_t alternatives)
{
    std::uniform_int_distribution<int32_t> rank(LowestRank, HighestRank);
    TRankMatrix matrix = Uniform(criteria, alternatives, 1);
    for (std::size_t i = 0; i < criteria; ++i) {
        matrix.Importance[i] = rank(random);
        for (int32_t& r : matrix.Rank[i]) {
            r = rank(random);
        }
    }
    return matrix;
}

std::string Percent(long double value)
{
    return FormatFixed(value, 0, 2, ",");
}

// Means that no challenger is named, so it must not be a possible index; the matrices here have at
// most nine alternatives.
constexpr std::size_t AnyChallenger = 99;

// Whether another alternative (or the given challenger) is strictly ahead of the winner, or,
// with tieCounts, at least level with it.
bool AheadOf(const TRankMatrix& matrix, std::size_t winner, bool tieCounts,
             std::size_t challenger = AnyChallenger)
{
    const std::vector<int64_t> scores = ExactScores(matrix);
    for (std::size_t j = 0; j < scores.size(); ++j) {
        // A named challenger is the only one looked at, otherwise everyone but the winner. The
        // winner's index comes from the caller and is not worked out again for the changed matrix.
        const bool counted = challenger == AnyChallenger ? j != winner : j == challenger;
        if (counted && (scores[j] > scores[winner] || (tieCounts && scores[j] == scores[winner]))) {
            return true;
        }
    }
    return false;
}

// Every matrix within the distance of the given one, cell by cell (importance ranks first).
void VisitBall(TRankMatrix& matrix, std::size_t cell, int budget, int used,
               const std::function<void(const TRankMatrix&, int)>& visit)
{
    const std::size_t criteria = matrix.Criteria();
    const std::size_t cells = criteria * (1 + matrix.Alternatives());
    if (cell == cells) {
        visit(matrix, used);
        return;
    }
    // Cells are numbered importance first, then the ranks row by row. With 3 criteria and 3
    // alternatives there are 12: cell 7 gives (7 - 3) / 3 = 1 and (7 - 3) % 3 = 1, so Rank[1][1].
    int32_t& rank = cell < criteria ? matrix.Importance[cell]
                                    : matrix.Rank[(cell - criteria) / matrix.Alternatives()]
                                                 [(cell - criteria) % matrix.Alternatives()];
    const int32_t old = rank;
    // All cells share the budget: a change of 2 here leaves 2 less for those that follow. With
    // nothing left the loop runs once, for the old value, so no matrix is visited twice.
    for (int32_t value = std::max(LowestRank, old - budget);
         value <= std::min(HighestRank, old + budget); ++value) {
        const int distance = std::abs(value - old);
        rank = value;
        VisitBall(matrix, cell + 1, budget - distance, used + distance, visit);
    }
    // The matrix is changed in place, so the old rank must be back before the calling level tries
    // its next value; after the walk the matrix is as it was.
    rank = old;
}

// The fewest steps to a lead (or, with tieCounts, to a tie) found by visiting every matrix
// within the radius; radius + 1 when none is within it.
int FewestStepsBySearch(TRankMatrix matrix, std::size_t winner, int radius, bool tieCounts,
                        std::size_t challenger = AnyChallenger)
{
    int fewest = radius + 1;
    VisitBall(matrix, 0, radius, 0, [&](const TRankMatrix& changed, int distance) {
        if (distance < fewest && AheadOf(changed, winner, tieCounts, challenger)) {
            fewest = distance;
        }
    });
    return fewest;
}

TEST(ExactScores, AreTheScoresTimesTwentyFiveTwentySquared)
{
    EXPECT_EQ(ExactScores(WorkedExample()), (std::vector<int64_t>{5609520, 5027400, 8731800}));
    // Rank 10 under importance 10 gives 1/100, which is 63504 of the 6350400 units, once for each
    // of nine criteria.
    EXPECT_EQ(ExactScores(Uniform(9, 9, 10)), std::vector<int64_t>(9, 9 * 63504));
    EXPECT_EQ(ExactScores(Uniform(9, 9, 1)), std::vector<int64_t>(9, 9 * ExactScale));
}

TEST(ExactScores, TakeTheRowsAsTheScoringDoes)
{
    std::vector<TSolElem> rows{TSolElem("a"), TSolElem("b")};
    rows[0].IndexQ = 0; // counts as 1
    rows[0].IndexA = {2, -1, 7, 7, 7, 7, 7, 7, 7, 7};
    rows[1].IndexQ = 3;
    rows[1].IndexA = {1, 3, 9, 9, 9, 9, 9, 9, 9, 9};
    const std::vector<TSolElem*> pointers{&rows[0], &rows[1]};
    // The -1 counts as rank 1, and only the first two columns are read. The first alternative has
    // 1/2 + 1/(3 * 1), the second 1 + 1/(3 * 3).
    EXPECT_EQ(ExactScores(pointers, 2),
              (std::vector<int64_t>{ExactScale / 2 + ExactScale / 3, ExactScale + ExactScale / 9}));
    EXPECT_TRUE(CanAnalyse(pointers, 2));
    EXPECT_FALSE(CanAnalyse(pointers, 1));
    // The pointers lead to these same rows. A rank above the highest bars the analysis, whereas
    // the values below 1 were taken as 1.
    rows[1].IndexA[1] = 11;
    EXPECT_FALSE(CanAnalyse(pointers, 2));
}

TEST(AnalysisBar, SaysWhyAMatrixCannotBeAnalysed)
{
    TRankMatrix tooHigh = WorkedExample();
    tooHigh.Importance[2] = 11;
    EXPECT_EQ(AnalysisBar(tooHigh), TAnalysisBar::RankOutOfRange);
    EXPECT_EQ(AnalysisBar(Uniform(3, 1, 1)), TAnalysisBar::SingleAlternative);
    EXPECT_EQ(AnalysisBar(Uniform(0, 0, 1)), TAnalysisBar::NoCriteria);
    EXPECT_EQ(AnalysisBar(WorkedExample()), TAnalysisBar::None);
    EXPECT_EQ(Analyse(tooHigh).Bar, TAnalysisBar::RankOutOfRange);
}

TEST(ResultWinner, IsTheFirstOfEqualBestAsTheResultLineNamesIt)
{
    EXPECT_EQ(ResultWinner(WorkedExample()), 2u);
    EXPECT_EQ(ResultWinner(Uniform(2, 4, 1)), 0u);
    // Alternatives 2 and 4 both score 1 + 1/4; the winner is the first of them, while
    // TopAlternatives lists both.
    const TRankMatrix tied{{1, 2}, {{5, 4, 1, 3, 1}, {5, 4, 2, 3, 2}}};
    EXPECT_EQ(ResultWinner(tied), 2u);
    EXPECT_EQ(TopAlternatives(ExactScores(tied)), (std::vector<std::size_t>{2, 4}));
}

// An exact tie that the floating-point scores of the result line decide for the later
// alternative: the analysis speaks of the one the line names.
TEST(ResultWinner, AnExactTieTheLineGivesToTheLaterOneIsAnalysedForIt)
{
    // Exactly 1/6 + 1/4 = 1/12 + 1/3 = 5/12 for the first two. The flip and the reasons must take
    // the same winner as the analysis, or its parts would speak of different alternatives.
    const TRankMatrix matrix{{3, 1}, {{2, 4, 9}, {4, 3, 10}}};
    const TAnalysis analysis = Analyse(matrix);
    EXPECT_EQ(analysis.Scores[0], analysis.Scores[1]);
    EXPECT_EQ(analysis.Top, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(analysis.Winner, 1u);
    EXPECT_EQ(analysis.Flip.Winner, 1u);
    EXPECT_EQ(analysis.Flip.TieSteps, 0);
    EXPECT_EQ(analysis.Flip.StepsToLead[0], 1);
    EXPECT_EQ(analysis.Why.Winner, 1u);
    EXPECT_EQ(analysis.Why.RunnerUp, 0u);
    EXPECT_EQ(analysis.Why.Gap, 0);
}

TEST(SmallestFlip, WorkedExampleFlipsWithOneStepOfTheCottagesCost)
{
    const TFlip flip = SmallestFlip(WorkedExample());
    EXPECT_EQ(flip.Winner, 2u);
    EXPECT_EQ(flip.Steps, 1);
    EXPECT_EQ(flip.TieSteps, 1);
    EXPECT_EQ(flip.Challenger, 0u);
    // Criterion 0, alternative 2, from rank 1 to rank 2. The winner falls to 1/2 + 1/8 + 1/4 =
    // 0.875, just below the 0.883 of alternative 0; of the total 2.55 these are 34,31 and 34,64
    // percent.
    EXPECT_EQ(flip.Edits, (std::vector<TRankEdit>{{0, 2, 1, 2}}));
    EXPECT_EQ(flip.BestAfter, 0u);
    ASSERT_EQ(flip.PercentAfter.size(), 3u);
    EXPECT_EQ(Percent(flip.PercentAfter[0]), "34,64");
    EXPECT_EQ(Percent(flip.PercentAfter[1]), "31,05");
    EXPECT_EQ(Percent(flip.PercentAfter[2]), "34,31");
    EXPECT_EQ(flip.StepsToLead[2], 0);
    EXPECT_EQ(flip.StepsToLead[0], 1);
    // Two steps do it: rank 1 for alternative 1 and rank 2 for the winner in the first row give
    // 1.29 against 0.875. That lies within the radius of 3; a 4 would only mean that nothing was
    // found.
    EXPECT_EQ(flip.StepsToLead[1], FewestStepsBySearch(WorkedExample(), 2, 3, false, 1));

    // That edit is the only one-step change that flips.
    int flips = 0;
    TRankMatrix matrix = WorkedExample();
    VisitBall(matrix, 0, 1, 0, [&](const TRankMatrix& changed, int) {
        flips += AheadOf(changed, 2, false) ? 1 : 0;
    });
    EXPECT_EQ(flips, 1);
}

TEST(SmallestFlip, TiedWinnerNeedsNoStepToATieAndOneToLose)
{
    // Both score 2. No rank can go below 1, so the flip must worsen the winner: one of its ranks
    // at 2 gives 1.5. Either criterion serves, hence only the number of edits is checked.
    const TFlip flip = SmallestFlip(Uniform(2, 2, 1));
    EXPECT_EQ(flip.Winner, 0u);
    EXPECT_EQ(flip.TieSteps, 0);
    EXPECT_EQ(flip.Steps, 1);
    EXPECT_EQ(flip.Challenger, 1u);
    ASSERT_EQ(flip.Edits.size(), 1u);
    EXPECT_EQ(flip.BestAfter, 1u);
}

// Minimality: the steps found equal those of a search over every matrix within the distance.
TEST(SmallestFlip, IsMinimalAgainstSearchOnSmallProblems)
{
    // The seed fixes the generator's numbers, but the standard leaves the distribution's method to
    // the library, so another standard library may draw other matrices.
    std::mt19937 random(14);
    int compared = 0;
    for (std::size_t criteria = 1; criteria <= 3; ++criteria) {
        for (std::size_t alternatives = 2; alternatives <= 3; ++alternatives) {
            for (int n = 0; n < 60; ++n) {
                const TRankMatrix matrix = RandomMatrix(random, criteria, alternatives);
                const TFlip flip = SmallestFlip(matrix);
                // The search grows fast with radius and cells, so the matrices with three criteria
                // get a smaller radius. Beyond the radius the search can only answer radius + 1,
                // so such matrices are skipped.
                const int radius = criteria == 3 ? 5 : 7;
                if (flip.Steps > radius) {
                    continue;
                }
                ++compared;
                SCOPED_TRACE(::testing::Message()
                             << criteria << " x " << alternatives << " #" << n);
                EXPECT_EQ(flip.Steps, FewestStepsBySearch(matrix, flip.Winner, radius, false));
                EXPECT_EQ(flip.TieSteps, FewestStepsBySearch(matrix, flip.Winner, radius, true));
            }
        }
    }
    // 3 * 2 * 60 = 360 matrices are drawn; without this bound the test would pass even if nearly
    // all were skipped.
    EXPECT_GT(compared, 300);
}

TEST(SmallestFlip, EditsFlipAndNothingShorterDoesOnNineByNine)
{
    std::mt19937 random(2520);
    int searched = 0;
    for (int n = 0; n < 40; ++n) {
        const TRankMatrix matrix = RandomMatrix(random, 9, 9);
        const TFlip flip = SmallestFlip(matrix);
        int distance = 0;
        // Rebuilds the distance from the edits, so that edits, step count and lead are shown to
        // describe one and the same change. An edit of an importance rank must be told apart
        // before Alternative is used as an index.
        for (const TRankEdit& edit : flip.Edits) {
            const int32_t old =
                edit.IsImportance()
                    ? matrix.Importance[edit.Criterion]
                    : matrix.Rank[edit.Criterion][static_cast<std::size_t>(edit.Alternative)];
            EXPECT_EQ(edit.OldRank, old);
            EXPECT_GE(edit.NewRank, LowestRank);
            EXPECT_LE(edit.NewRank, HighestRank);
            distance += std::abs(edit.NewRank - edit.OldRank);
        }
        EXPECT_EQ(distance, flip.Steps);
        const std::vector<int64_t> after = ExactScores(WithEdits(matrix, flip.Edits));
        EXPECT_GT(after[flip.Challenger], after[flip.Winner]);
        EXPECT_EQ(after[flip.Challenger] - after[flip.Winner], flip.Lead);
        // Nine by nine has 90 cells, and radius 2 already means up to 16381 matrices.
        if (flip.Steps - 1 <= 2) {
            ++searched;
            // Searching one step short answers radius + 1, which is Steps, when it finds nothing;
            // equality therefore means that no shorter change flips. That Steps itself is enough
            // was shown by applying the edits.
            EXPECT_EQ(FewestStepsBySearch(matrix, flip.Winner, flip.Steps - 1, false), flip.Steps);
        }
    }
    EXPECT_GT(searched, 10);
}

// Brute force: every neighbour matrix, one by one.
TRobustness RobustnessBySearch(const TRankMatrix& matrix)
{
    const std::size_t winner = ResultWinner(matrix);
    double keep = 0;
    double tie = 0;
    double all = 0;
    TRankMatrix changed = matrix;
    const std::size_t cells = matrix.Criteria() * (1 + matrix.Alternatives());
    std::function<void(std::size_t)> visit = [&](std::size_t cell) {
        if (cell == cells) {
            all += 1;
            // The outcomes exclude one another: kept when nobody is ahead or level, tied when
            // somebody is level but nobody ahead. What remains of all is lost.
            keep += AheadOf(changed, winner, true) ? 0 : 1;
            tie += !AheadOf(changed, winner, false) && AheadOf(changed, winner, true) ? 1 : 0;
            return;
        }
        const std::size_t criteria = matrix.Criteria();
        int32_t& rank = cell < criteria ? changed.Importance[cell]
                                        : changed.Rank[(cell - criteria) / matrix.Alternatives()]
                                                      [(cell - criteria) % matrix.Alternatives()];
        const int32_t old = rank;
        // Each cell moves by up to one step on its own, unlike the shared budget of VisitBall. A
        // rank at either limit has two values instead of three, so matrices at the edge have fewer
        // neighbours.
        for (int32_t value = std::max(LowestRank, old - 1); value <= std::min(HighestRank, old + 1);
             ++value) {
            rank = value;
            visit(cell + 1);
        }
        rank = old;
    };
    visit(0);
    return {keep / all, tie / all, (all - keep - tie) / all, true, 0};
}

TEST(Robustness, WorkedExampleIsCountedExactly)
{
    const auto robustness = Robustness(WorkedExample(), {});
    ASSERT_TRUE(robustness);
    EXPECT_TRUE(robustness->Exact);
    // The importance ranks allow 2 * 3 * 3 = 18 combinations and each of the three rows 18 as
    // well, so the shares are of 18^4 = 104976 matrices.
    EXPECT_EQ(Percent(100.0L * robustness->Keep), "45,21");
    EXPECT_EQ(Percent(100.0L * robustness->Tie), "3,09");
    EXPECT_EQ(Percent(100.0L * robustness->Lost), "51,70");
}

TEST(Robustness, ExactCountAgreesWithBruteForce)
{
    const auto ones = ExactRobustness(Uniform(2, 2, 1), {});
    ASSERT_TRUE(ones);
    // Six cells of 1 or 2 make 64 neighbours: 22 kept, 20 tied, 22 lost. The two alternatives
    // start alike, so kept and lost must be equal.
    EXPECT_DOUBLE_EQ(ones->Keep, 11.0 / 32);
    EXPECT_DOUBLE_EQ(ones->Tie, 5.0 / 16);
    EXPECT_DOUBLE_EQ(ones->Lost, 11.0 / 32);

    std::mt19937 random(5);
    const std::vector<std::pair<std::size_t, std::size_t>> shapes{{1, 2}, {2, 2}, {2, 3}, {3, 2}};
    for (const auto& [criteria, alternatives] : shapes) {
        for (int n = 0; n < 8; ++n) {
            const TRankMatrix matrix = RandomMatrix(random, criteria, alternatives);
            const auto exact = ExactRobustness(matrix, {});
            const TRobustness searched = RobustnessBySearch(matrix);
            ASSERT_TRUE(exact);
            EXPECT_DOUBLE_EQ(exact->Keep, searched.Keep);
            EXPECT_DOUBLE_EQ(exact->Tie, searched.Tie);
            EXPECT_DOUBLE_EQ(exact->Lost, searched.Lost);
        }
    }
    const TRobustness edges = RobustnessBySearch(Uniform(2, 3, 10));
    const auto exactEdges = ExactRobustness(Uniform(2, 3, 10), {});
    EXPECT_DOUBLE_EQ(exactEdges->Keep, edges.Keep);
    EXPECT_DOUBLE_EQ(exactEdges->Tie, edges.Tie);
}

TEST(Robustness, SamplingLiesWithinHalfAPointOfTheExactCount)
{
    std::mt19937 random(7);
    std::vector<TRankMatrix> matrices{WorkedExample(), Uniform(3, 4, 1)};
    matrices.push_back(RandomMatrix(random, 4, 5));
    matrices.push_back(RandomMatrix(random, 5, 9));
    for (const TRankMatrix& matrix : matrices) {
        // Both methods are called directly, past the choice that Robustness makes; the bound keeps
        // the exact count affordable.
        ASSERT_LE(RobustnessWork(matrix), ExactRobustnessWorkLimit);
        const auto exact = ExactRobustness(matrix, {});
        const auto sampled = SampledRobustness(matrix, {});
        ASSERT_TRUE(exact && sampled);
        EXPECT_FALSE(sampled->Exact);
        EXPECT_EQ(sampled->Samples, RobustnessSamples);
        EXPECT_NEAR(sampled->Keep, exact->Keep, 0.005);
        EXPECT_NEAR(sampled->Tie, exact->Tie, 0.005);
        EXPECT_NEAR(sampled->Lost, exact->Lost, 0.005);
        EXPECT_EQ(SampledRobustness(matrix, {})->Keep, sampled->Keep) << "same seed, same figure";
    }
}

TEST(Robustness, NineByNineIsSampledAndAStoppedRunGivesNothing)
{
    std::mt19937 random(9);
    const TRankMatrix matrix = RandomMatrix(random, 9, 9);
    EXPECT_GT(RobustnessWork(matrix), ExactRobustnessWorkLimit);
    const auto sampled = Robustness(matrix, {});
    ASSERT_TRUE(sampled);
    EXPECT_FALSE(sampled->Exact);
    EXPECT_DOUBLE_EQ(sampled->Keep + sampled->Tie + sampled->Lost, 1.0);

    // A stop requested before the start gives an empty result, not partial shares. The {} passed
    // elsewhere is a token that can never ask to stop.
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(Robustness(matrix, stopped.get_token()));
    EXPECT_FALSE(ExactRobustness(WorkedExample(), stopped.get_token()));
}

TEST(WhyWinner, ContributionsSumExactlyToTheGap)
{
    std::mt19937 random(3);
    std::vector<TRankMatrix> matrices{WorkedExample(), Uniform(2, 3, 4)};
    for (int n = 0; n < 50; ++n) {
        // Criteria run from 1 to 9, alternatives from 2 to 9. The periods 9 and 8 share no factor,
        // so the 50 shapes all differ.
        matrices.push_back(RandomMatrix(random, 1 + n % 9, 2 + n % 8));
    }
    for (const TRankMatrix& matrix : matrices) {
        const TWhy why = WhyWinner(matrix);
        const std::vector<int64_t> scores = ExactScores(matrix);
        int64_t sum = 0;
        long double points = 0;
        for (const TContribution& contribution : why.Contributions) {
            sum += contribution.Delta;
            points += contribution.Points;
        }
        EXPECT_EQ(sum, why.Gap);
        EXPECT_EQ(why.Gap, scores[why.Winner] - scores[why.RunnerUp]);
        const std::vector<long double> percent = ResultPercent(matrix);
        // Points are percentage points of the result and add up only within rounding, unlike the
        // integer deltas, which must match exactly.
        EXPECT_NEAR(static_cast<double>(points),
                    static_cast<double>(percent[why.Winner] - percent[why.RunnerUp]), 1e-9);
        long double weights = 0;
        for (long double weight : why.Weights) {
            weights += weight;
        }
        EXPECT_NEAR(static_cast<double>(weights), 100.0, 1e-9);
    }
}

TEST(WhyWinner, WorkedExampleAgainstTheFlatInTheCentre)
{
    const TWhy why = WhyWinner(WorkedExample());
    EXPECT_EQ(why.Winner, 2u);
    EXPECT_EQ(why.RunnerUp, 0u);
    EXPECT_EQ(why.Gap, 8731800 - 5609520);
    ASSERT_EQ(why.Contributions.size(), 3u);
    EXPECT_EQ(why.Contributions[0].Delta, ExactScale - ExactScale / 3);
    // The winner is behind in this row: rank 4 under importance 2 gives 1/8 against 1/2. The three
    // rows make 2/3 - 3/8 + 1/5, which is 3122280 units.
    EXPECT_EQ(why.Contributions[1].Delta, ExactScale / 8 - ExactScale / 2);
    EXPECT_EQ(why.Contributions[2].Delta, ExactScale / 4 - ExactScale / 20);
    // Without «Стоимость» the flat in the centre leads; without either other row the cottage.
    ASSERT_EQ(why.Decisive.size(), 1u);
    // Without the first row alternative 0 has 1/2 + 1/20 = 0.55 and the winner only 1/8 + 1/4 =
    // 0.375.
    EXPECT_EQ(why.Decisive[0].Criterion, 0u);
    EXPECT_EQ(why.Decisive[0].LeaderWithout, 0u);
    EXPECT_EQ(Percent(why.Weights[0]), "57,14");
    EXPECT_EQ(Percent(why.Weights[1]), "28,57");
    EXPECT_EQ(Percent(why.Weights[2]), "14,29");
}

// A matrix with the remarks expected for it. Dominated pairs an alternative with those that
// dominate it, and Identical holds groups of equal columns; whole vectors are compared, so the
// order counts.
struct TRemarksCase {
    const char* Name;
    TRankMatrix Matrix;
    std::vector<std::pair<std::size_t, std::vector<std::size_t>>> Dominated;
    std::vector<std::vector<std::size_t>> Identical;
    std::vector<std::size_t> Constant;
};

class RemarksTable : public ::testing::TestWithParam<TRemarksCase> {};

TEST_P(RemarksTable, FindsDominanceIdenticalAlternativesAndConstantCriteria)
{
    const TRemarksCase& c = GetParam();
    const TRemarks remarks = FindRemarks(c.Matrix);
    std::vector<std::pair<std::size_t, std::vector<std::size_t>>> dominated;
    for (const TDominated& d : remarks.Dominated) {
        dominated.emplace_back(d.Alternative, d.By);
    }
    EXPECT_EQ(dominated, c.Dominated);
    EXPECT_EQ(remarks.Identical, c.Identical);
    EXPECT_EQ(remarks.ConstantCriteria, c.Constant);
    EXPECT_EQ(remarks.Count(), c.Dominated.size() + c.Identical.size() + c.Constant.size());
    for (const TDominated& d : remarks.Dominated) {
        // No importance ranks make a dominated alternative the winner.
        for (int32_t q0 = 1; q0 <= 10; ++q0) {
            for (int32_t q1 = 1; q1 <= 10; ++q1) {
                TRankMatrix weighted = c.Matrix;
                // Two ranks fit because each case has two criteria. A dominating alternative is
                // nowhere worse and somewhere better, so it scores more under all 100 pairs.
                weighted.Importance = {q0, q1};
                EXPECT_NE(TopAlternatives(ExactScores(weighted)).front(), d.Alternative);
            }
        }
    }
}

// In "dominated_by_two" alternative 2 has rank 3 in both rows, behind 0 and 1, which each win one
// row. In "equal_is_no_dominance" 0 and 2 match, and 1 escapes by its better second rank. The
// names become part of the test names, where googletest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Matrices, RemarksTable,
    ::testing::Values(
        TRemarksCase{"none", {{1, 2}, {{1, 2}, {2, 1}}}, {}, {}, {}},
        TRemarksCase{"one_dominates", {{1, 2}, {{1, 2}, {2, 3}}}, {{1, {0}}}, {}, {}},
        TRemarksCase{"dominated_by_two", {{3, 1}, {{1, 2, 3}, {2, 1, 3}}}, {{2, {0, 1}}}, {}, {}},
        TRemarksCase{"equal_is_no_dominance", {{1, 1}, {{2, 5, 2}, {3, 1, 3}}}, {}, {{0, 2}}, {}},
        TRemarksCase{"constant_row", {{1, 4}, {{1, 2}, {7, 7}}}, {{1, {0}}}, {}, {1}},
        TRemarksCase{"all_ones", {{1, 1}, {{1, 1, 1}, {1, 1, 1}}}, {}, {{0, 1, 2}}, {0, 1}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(ImportanceWhatIf, WorkedExampleRanges)
{
    const std::vector<TImportanceWhatIf> whatIf = ImportanceWhatIf(WorkedExample());
    ASSERT_EQ(whatIf.size(), 3u);
    for (const TImportanceWhatIf& criterion : whatIf) {
        // The ranges cover 1..10 without gaps, and the current rank leads with the winner.
        EXPECT_EQ(criterion.Ranges.front().From, 1);
        EXPECT_EQ(criterion.Ranges.back().To, 10);
        for (std::size_t k = 1; k < criterion.Ranges.size(); ++k) {
            EXPECT_EQ(criterion.Ranges[k].From, criterion.Ranges[k - 1].To + 1);
        }
        for (const TImportanceRange& range : criterion.Ranges) {
            if (range.From <= criterion.Current && criterion.Current <= range.To) {
                EXPECT_EQ(range.Leaders, (std::vector<std::size_t>{2}));
            }
        }
    }
    // «Стоимость» of importance 3: the cottage 4 498 200, the flat 4 198 320; of importance 4:
    // the cottage 3 969 000, the flat 4 021 920.
    const std::vector<TImportanceRange>& cost = whatIf[0].Ranges;
    ASSERT_EQ(cost.size(), 2u);
    // From importance 4 on the first row weighs less and less, and the other rows favour the flat
    // by 0.55 to 0.375, so the leader changes just once: 1 to 3, then 4 to 10.
    EXPECT_EQ(cost[0].To, 3);
    EXPECT_EQ(cost[1].Leaders, (std::vector<std::size_t>{0}));
}

TEST(ImportanceWhatIf, ToldAsATieWhereTheTopIsShared)
{
    // With the second criterion's importance at 1 both alternatives score 1 + 1/2.
    const std::vector<TImportanceWhatIf> whatIf = ImportanceWhatIf({{1, 2}, {{1, 2}, {2, 1}}});
    const TImportanceRange& tie = whatIf[1].Ranges.front();
    // At importance 2 it is already 1 + 1/4 against 1/2 + 1/2, so the tie has a range of its own.
    EXPECT_EQ(tie.From, 1);
    EXPECT_EQ(tie.To, 1);
    EXPECT_EQ(tie.Leaders, (std::vector<std::size_t>{0, 1}));
}

} // namespace
} // namespace vorsinta
