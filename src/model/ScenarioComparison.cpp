/*
 * Compares scenarios in two kinds of arithmetic: the shares to show are averaged as long double,
 * while the joint best choice is picked from exact fractions. CompareScenarios fills one column
 * per scenario first, because Combine and SameChoice read Comparable and Top from those columns,
 * matched to the scenarios by index. Distances need only the ranks, so they also cover scenarios
 * that cannot be analysed.
 */
#include "model/ScenarioComparison.h"

#include <gmpxx.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace vorsinta {

namespace {

// Percent is filled in either case, but Top stays empty when the matrix cannot be analysed, so
// readers test Comparable first.
TScenarioColumn ColumnOf(const TRankMatrix& matrix)
{
    TScenarioColumn column;
    column.Percent = ResultPercent(matrix);
    column.Comparable = AnalysisBar(matrix) == TAnalysisBar::None;
    if (column.Comparable) {
        column.Top = TopAlternatives(ExactScores(matrix));
    }
    return column;
}

// Σ_s K_{s,j} / ΣK_s for every alternative j, over the comparable scenarios.
std::vector<mpq_class> ExactShareSums(const std::vector<TScenarioRanks>& scenarios,
                                      const std::vector<TScenarioColumn>& columns)
{
    // The first matrix sets the size for all, so there must be at least one scenario.
    std::vector<mpq_class> sums(scenarios.front().Matrix.Alternatives());
    for (std::size_t s = 0; s < scenarios.size(); ++s) {
        if (!columns[s].Comparable) {
            continue;
        }
        const std::vector<int64_t> scores = ExactScores(scenarios[s].Matrix);
        const int64_t total = std::accumulate(scores.begin(), scores.end(), int64_t{0});
        for (std::size_t j = 0; j < sums.size(); ++j) {
            mpq_class share(mpz_class(static_cast<long>(scores[j])),
                            mpz_class(static_cast<long>(total)));
            // GMP expects fractions in lowest terms, and building one from two integers does not
            // reduce it: 2/4 must become 1/2 before it is added.
            share.canonicalize();
            sums[j] += share;
        }
    }
    return sums;
}

void Combine(const std::vector<TScenarioRanks>& scenarios, TScenarioComparison& comparison)
{
    const auto comparable =
        std::count_if(comparison.Scenarios.begin(), comparison.Scenarios.end(),
                      [](const TScenarioColumn& column) { return column.Comparable; });
    if (comparable == 0) {
        return;
    }
    const std::vector<mpq_class> sums = ExactShareSums(scenarios, comparison.Scenarios);
    // The sums are not divided by the number of scenarios, as a common divisor cannot change their
    // order. Scores 1, 1 and 1, 2 give 1/2 + 1/3 = 5/6 and 1/2 + 2/3 = 7/6, so the second
    // alternative leads.
    const mpq_class best = *std::max_element(sums.begin(), sums.end());
    for (std::size_t j = 0; j < sums.size(); ++j) {
        long double percent = 0;
        for (const TScenarioColumn& column : comparison.Scenarios) {
            if (column.Comparable) {
                percent += column.Percent[j];
            }
        }
        // Skipped scenarios do not count in the divisor: shares of 40 and 50 with a third scenario
        // left out give 45.
        comparison.CombinedPercent.push_back(percent / static_cast<long double>(comparable));
        if (sums[j] == best) {
            comparison.CombinedTop.push_back(j);
        }
    }
}

// A tie in one comparable scenario already gives false, even if the same tie is in all; with no
// comparable scenario the answer is false too.
bool SameChoice(const std::vector<TScenarioColumn>& columns)
{
    const std::vector<std::size_t>* first = nullptr;
    for (const TScenarioColumn& column : columns) {
        if (!column.Comparable) {
            continue;
        }
        if (column.Top.size() != 1 || (first != nullptr && column.Top != *first)) {
            return false;
        }
        first = &column.Top;
    }
    return first != nullptr;
}

} // namespace

// Importance 2 against 5 and one rank 4 against 1 give 3 + 3 = 6 steps. The first matrix sets the
// bounds of the loops, so the second must not be smaller.
int RankSteps(const TRankMatrix& first, const TRankMatrix& second)
{
    int steps = 0;
    for (std::size_t i = 0; i < first.Criteria(); ++i) {
        steps += std::abs(first.Importance[i] - second.Importance[i]);
        for (std::size_t j = 0; j < first.Alternatives(); ++j) {
            steps += std::abs(first.Rank[i][j] - second.Rank[i][j]);
        }
    }
    return steps;
}

TScenarioComparison CompareScenarios(const std::vector<TScenarioRanks>& scenarios)
{
    TScenarioComparison comparison;
    if (scenarios.empty()) {
        return comparison;
    }
    for (const TScenarioRanks& scenario : scenarios) {
        comparison.Scenarios.push_back(ColumnOf(scenario.Matrix));
    }
    Combine(scenarios, comparison);
    comparison.SameChoice = SameChoice(comparison.Scenarios);
    for (std::size_t a = 0; a < scenarios.size(); ++a) {
        for (std::size_t b = a + 1; b < scenarios.size(); ++b) {
            comparison.Distances.push_back(
                {a, b, RankSteps(scenarios[a].Matrix, scenarios[b].Matrix)});
        }
    }
    return comparison;
}

} // namespace vorsinta
