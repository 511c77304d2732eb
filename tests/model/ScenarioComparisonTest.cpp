/*
 * Checks how CompareScenarios combines several rank matrices over the same alternatives and
 * criteria, and which sentences ScenarioLines makes of the result. Each test builds its matrices
 * with Matrix, runs the comparison and checks leaders, shares or distances; all but the three-way
 * tie go on to the sentences. An alternative scores the sum over the criteria of 1/(importance ·
 * rank), so low ranks are good, and its share is that score in per cent of all the scores.
 * Scenarios and leaders are addressed by index, so the names handed to ScenarioLines follow the
 * order of the matrices.
 */
#include "model/ScenarioComparison.h"
#include "model/ScenarioText.h"

#include <gtest/gtest.h>

namespace vorsinta {
namespace {

// Two criteria, two alternatives: importance ranks and the ranks under each criterion.
TRankMatrix Matrix(std::vector<int32_t> importance, std::vector<std::vector<int32_t>> ranks)
{
    // The outer vector of ranks has one row per criterion, as long as the importance list, and
    // each row has one rank per alternative.
    return TRankMatrix{std::move(importance), std::move(ranks)};
}

// Alternatives come first, then criteria, in the index order of the matrices. The tests that pass
// a list of their own have only two alternatives.
const TAnalysisNames Names{{"Дом", "Сад", "Лес"}, {"Цена", "Тишина"}, ","};

TEST(ScenarioComparison, ScenariosThatDisagreeAreCombinedByTheMeanOfTheirShares)
{
    // Дом 1·1 + ½·½ = 1,25 against Сад 1·½ + ½·1 = 1: 55,56 % and 44,44 %.
    const TRankMatrix husband = Matrix({1, 2}, {{1, 2}, {2, 1}});
    // The same with the criteria's importance swapped: Сад leads by the same margin.
    const TRankMatrix wife = Matrix({2, 1}, {{1, 2}, {2, 1}});
    const TScenarioComparison comparison = CompareScenarios({{"Муж", husband}, {"Жена", wife}});

    ASSERT_EQ(comparison.Scenarios.size(), 2u);
    EXPECT_EQ(comparison.Scenarios[0].Top, std::vector<std::size_t>{0});
    EXPECT_EQ(comparison.Scenarios[1].Top, std::vector<std::size_t>{1});
    EXPECT_FALSE(comparison.SameChoice);
    // 55,56 and 44,44 averaged both ways: an exact tie, whatever the floats say.
    EXPECT_EQ(comparison.CombinedTop, (std::vector<std::size_t>{0, 1}));
    // The mean is taken in floating point, so it is compared with a tolerance, while the tie above
    // must hold exactly.
    EXPECT_NEAR(static_cast<double>(comparison.CombinedPercent[0]), 50.0, 1e-9);
    ASSERT_EQ(comparison.Distances.size(), 1u);
    EXPECT_EQ(comparison.Distances[0].Steps, 2); // the two importances, each by one

    const std::vector<std::string> lines =
        ScenarioLines(comparison, {"Муж", "Жена"}, {{"Дом", "Сад"}, {"Цена", "Тишина"}, ","});
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "В сценарии «Муж» лучший выбор — «Дом».",
                         "В сценарии «Жена» лучший выбор — «Сад».",
                         "Все сценарии вместе, каждый на равных: первое место делят «Дом» и «Сад».",
                         "Оценки сценариев «Муж» и «Жена» расходятся на 2 шага.",
                     }));
}

TEST(ScenarioComparison, ThreeScenariosWhoseMeanTiesExactlyAtTheTop)
{
    // Shares in thirds and sixths whose float sums need not agree to the last bit.
    const TRankMatrix first = Matrix({1, 3}, {{1, 3, 7}, {2, 1, 9}});
    // Дом scores 1 + 1/6 = 7/6 in the first scenario and 1/3 + 1/3 = 2/3 here; Сад has the same
    // two scores the other way round.
    const TRankMatrix second =
        Matrix({1, 3}, {{3, 1, 7}, {1, 2, 9}}); // first with Дом and Сад swapped
    const TRankMatrix third = Matrix({2, 2}, {{5, 5, 1}, {5, 5, 1}}); // Лес ahead, Дом = Сад
    const TScenarioComparison comparison =
        CompareScenarios({{"А", first}, {"Б", second}, {"В", third}});

    // Лес wins here with 1 against 0.2 and 0.2, yet its mean share is about 30 % against 35 % for
    // each of the other two.
    EXPECT_EQ(comparison.Scenarios[2].Top, std::vector<std::size_t>{2});
    ASSERT_EQ(comparison.CombinedTop.size(), 2u);
    EXPECT_EQ(comparison.CombinedTop, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(comparison.Distances.size(), 3u);
}

TEST(ScenarioComparison, SameChoiceIsSaidOnceAndTheCombinedShareFollows)
{
    const TRankMatrix calm = Matrix({1, 2}, {{1, 2, 3}, {1, 2, 3}});
    // Two steps from the calm scenario: the second importance goes from 2 to 1, and the rank of
    // Сад under the first criterion from 2 to 3.
    const TRankMatrix bold = Matrix({1, 1}, {{1, 3, 3}, {1, 2, 3}});
    const TScenarioComparison comparison = CompareScenarios({{"Спокойно", calm}, {"Смело", bold}});

    EXPECT_TRUE(comparison.SameChoice);
    EXPECT_EQ(comparison.CombinedTop, std::vector<std::size_t>{0});
    const std::vector<std::string> lines = ScenarioLines(comparison, {"Спокойно", "Смело"}, Names);
    EXPECT_EQ(lines.front(), "Все сценарии выбирают «Дом».");
    EXPECT_EQ(lines.back(), "Оценки сценариев «Спокойно» и «Смело» расходятся на 2 шага.");
}

TEST(ScenarioComparison, AScenarioWithARankAboveTenIsLeftOutOfTheCombination)
{
    const TRankMatrix sound = Matrix({1, 2}, {{1, 2}, {2, 1}});
    // Counted in, this scenario would turn the result: Сад scores 1.5 against about 0.59 for Дом,
    // enough to lead the mean as well.
    const TRankMatrix handEdited = Matrix({1, 2}, {{11, 1}, {1, 1}});
    const TScenarioComparison comparison =
        CompareScenarios({{"Основной", sound}, {"Правка", handEdited}});

    EXPECT_FALSE(comparison.Scenarios[1].Comparable);
    EXPECT_EQ(comparison.CombinedTop, std::vector<std::size_t>{0});
    // With one scenario left the mean is that scenario's own share, so exact equality is expected.
    EXPECT_EQ(comparison.CombinedPercent[0], comparison.Scenarios[0].Percent[0]);
    const std::vector<std::string> lines = ScenarioLines(comparison, {"Основной", "Правка"},
                                                         {{"Дом", "Сад"}, {"Цена", "Тишина"}, ","});
    EXPECT_EQ(lines[1],
              "Сценарий «Правка» не учтён: анализ возможен, когда все оценки от 1 до 10.");
}

TEST(ScenarioComparison, IdenticalScenariosAreZeroStepsApart)
{
    const TRankMatrix ranks = Matrix({4, 2}, {{1, 2}, {2, 1}});
    const TScenarioComparison comparison = CompareScenarios({{"А", ranks}, {"Б", ranks}});
    EXPECT_EQ(comparison.Distances[0].Steps, 0);
    EXPECT_EQ(ScenarioLines(comparison, {"А", "Б"}, Names).back(),
              "Оценки сценариев «А» и «Б» совпадают.");
}

} // namespace
} // namespace vorsinta
