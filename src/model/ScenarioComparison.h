#pragma once

#include "model/Analysis.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vorsinta {

// The scenarios of a problem side by side: each one's shares and best choice, the result of
// all of them together, and how far apart their ranks are.
//
// "Together" is the mean of the shares, every scenario counted equally. Its best choice is
// decided exactly, as the analysis decides: the mean share of alternative j is
// Σ_s K_{s,j} / ΣK_s over the exact scores K, compared as fractions, never as floats.

struct TScenarioRanks {
    std::string Name;
    TRankMatrix Matrix;
};

struct TScenarioColumn {
    bool Comparable = false;          // false when the ranks cannot be analysed (a rank above 10)
    std::vector<long double> Percent; // as the result lines show them
    std::vector<std::size_t> Top;     // every alternative of the greatest exact score
};

// The ranks of two scenarios differ by this many steps: each step moves one rank by 1, as the
// smallest change counts them.
struct TScenarioDistance {
    std::size_t First = 0;
    std::size_t Second = 0;
    int Steps = 0;
};

struct TScenarioComparison {
    std::vector<TScenarioColumn> Scenarios;   // in the scenarios' order
    std::vector<long double> CombinedPercent; // over the comparable scenarios; empty if none
    std::vector<std::size_t> CombinedTop;     // exactly the greatest mean shares
    bool SameChoice = false;                  // every comparable scenario has one and the same best
    std::vector<TScenarioDistance> Distances; // every pair, first < second
};

// Expects matrices of the same size, at least one alternative each.
TScenarioComparison CompareScenarios(const std::vector<TScenarioRanks>& scenarios);

// The steps between the ranks of two matrices of the same size.
int RankSteps(const TRankMatrix& first, const TRankMatrix& second);

} // namespace vorsinta
