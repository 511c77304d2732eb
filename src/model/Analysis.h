#pragma once

#include "model/RankEntry.h"
#include "model/TSolElem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

namespace vorsinta {

// The analysis of the result: how firm the best choice is, why it won and what would change it.
//
// Every decision (who leads, ties, flips) is made on exact integer scores: with every rank in
// 1..10 each product of two ranks divides 2520², so 2520² times the score of an alternative is
// an integer sum. The floating-point scores of the result lines only name the winner, so that
// the analysis speaks of the alternative the line "Лучший выбор" names, even in an exact tie.

// 2520²: the exact score of an alternative is ExactScale times its score.
inline constexpr int64_t ExactScale = 6350400;

// One criterion's part of an alternative's exact score.
constexpr int64_t ExactTerm(int32_t importance, int32_t rank)
{
    return ExactScale / (int64_t{importance} * rank);
}

// The ranks of a matrix as plain numbers, as the scoring takes them (ScorableRank applied):
// Importance[i] of criterion i, Rank[i][j] of alternative j under it.
struct TRankMatrix {
    std::vector<int32_t> Importance;
    std::vector<std::vector<int32_t>> Rank;

    std::size_t Criteria() const { return Importance.size(); }
    std::size_t Alternatives() const { return Rank.empty() ? 0 : Rank.front().size(); }
};

TRankMatrix RankMatrixOf(const std::vector<TSolElem*>& rows, int LocalACount);

// Rows holding the matrix's ranks, for the scoring of the result lines.
std::vector<TSolElem> RowsOf(const TRankMatrix& matrix);

// Sum over the criteria of ExactScale / (IndexQ · IndexA[j]), one per alternative.
std::vector<int64_t> ExactScores(const std::vector<TSolElem*>& rows, int LocalACount);
std::vector<int64_t> ExactScores(const TRankMatrix& matrix);

// Why a matrix cannot be analysed, if it cannot.
enum class TAnalysisBar {
    None,
    RankOutOfRange, // a rank above 10, which only a file changed by hand can hold
    NoCriteria,
    SingleAlternative,
};

TAnalysisBar AnalysisBar(const TRankMatrix& matrix);
bool CanAnalyse(const std::vector<TSolElem*>& rows, int LocalACount);

// The alternative the line "Лучший выбор" names, by the result lines' own rule.
std::size_t ResultWinner(const TRankMatrix& matrix);

// The shares in percent as the result lines show them.
std::vector<long double> ResultPercent(const TRankMatrix& matrix);

// The alternatives whose exact score equals the greatest one, in list order.
std::vector<std::size_t> TopAlternatives(const std::vector<int64_t>& scores);

// One changed cell: the importance rank of a criterion, or the rank of an alternative under it.
struct TRankEdit {
    static constexpr int ImportanceColumn = -1;

    std::size_t Criterion = 0;
    int Alternative = ImportanceColumn; // an alternative's index, or ImportanceColumn
    int32_t OldRank = 0;
    int32_t NewRank = 0;

    bool IsImportance() const { return Alternative == ImportanceColumn; }
    bool operator==(const TRankEdit&) const = default;
};

TRankMatrix WithEdits(const TRankMatrix& matrix, const std::vector<TRankEdit>& edits);

// The smallest change of ranks that gives another best choice. A step moves one rank by 1 up
// or down within 1..10; a tie is no flip, since the line would then be decided by list order.
struct TFlip {
    std::size_t Winner = 0; // the alternative of the line "Лучший выбор" before the edits
    int Steps = 0;          // fewest steps after which another alternative is strictly ahead
    int TieSteps = 0;       // fewest steps to a tie or a lead; 0 when the winner is tied
    std::size_t Challenger = 0;
    int64_t Lead = 0; // the challenger's exact lead over the winner after the edits
    std::vector<TRankEdit> Edits;
    std::size_t BestAfter = 0; // by the rule of the result line, after the edits
    std::vector<long double> PercentAfter;
    // Per alternative, the steps it needs to get strictly ahead of the winner (0 for the
    // winner itself).
    std::vector<int> StepsToLead;
};

// Exact, by a knapsack over the criteria per challenger. Expects AnalysisBar None.
TFlip SmallestFlip(const TRankMatrix& matrix);

// How often the best choice holds when every rank may move by one: over the distinct
// matrices with each rank in {r-1, r, r+1} within 1..10, each rank independently.
struct TRobustness {
    double Keep = 0; // the winner strictly ahead of all others
    double Tie = 0;  // the winner shares the top
    double Lost = 0; // another alternative strictly ahead
    bool Exact = false;
    int64_t Samples = 0; // when sampled
};

// Matrices up to this work are counted exactly, larger ones sampled.
inline constexpr double ExactRobustnessWorkLimit = 5e6;
inline constexpr int64_t RobustnessSamples = 200000;

// The work of the exact count: the importance choices times the column sums per choice.
double RobustnessWork(const TRankMatrix& matrix);

// Exact where the work allows, sampled otherwise; nothing when stopped. Expects AnalysisBar
// None.
std::optional<TRobustness> Robustness(const TRankMatrix& matrix, std::stop_token stop);
std::optional<TRobustness> ExactRobustness(const TRankMatrix& matrix, std::stop_token stop);
// Draws from std::mt19937_64 with a fixed seed: the same matrix always gives the same figure.
std::optional<TRobustness> SampledRobustness(const TRankMatrix& matrix, std::stop_token stop,
                                             int64_t samples = RobustnessSamples);

// Why the winner won, against the runner-up.
struct TContribution {
    std::size_t Criterion = 0;
    int64_t Delta = 0;      // the criterion's part of the winner's exact lead
    long double Points = 0; // the same in percentage points of the shares
};

struct TDecisiveCriterion {
    std::size_t Criterion = 0;
    std::size_t LeaderWithout = 0; // who is strictly ahead without the criterion's row
};

struct TWhy {
    std::size_t Winner = 0;
    std::size_t RunnerUp = 0; // the greatest exact score among the others, first on ties
    int64_t Gap = 0;          // the winner's exact score minus the runner-up's
    long double GapPoints = 0;
    std::vector<TContribution> Contributions; // in criterion order; they sum to Gap exactly
    std::vector<TDecisiveCriterion> Decisive;
    std::vector<long double> Weights; // per criterion, (1/q) / Σ(1/q) in percent
};

TWhy WhyWinner(const TRankMatrix& matrix);

// What in the matrix cannot matter.
struct TDominated {
    std::size_t Alternative = 0;
    std::vector<std::size_t> By; // never worse under any criterion, better under one
};

struct TRemarks {
    std::vector<TDominated> Dominated;
    std::vector<std::vector<std::size_t>> Identical; // groups of equal ranks everywhere
    std::vector<std::size_t> ConstantCriteria;       // every alternative ranked the same

    std::size_t Count() const
    {
        return Dominated.size() + Identical.size() + ConstantCriteria.size();
    }
};

TRemarks FindRemarks(const TRankMatrix& matrix);

// For one criterion, who leads for each importance rank 1..10 with all else fixed.
struct TImportanceRange {
    int32_t From = 0;
    int32_t To = 0;
    std::vector<std::size_t> Leaders; // more than one: an exact tie at the top
};

struct TImportanceWhatIf {
    std::size_t Criterion = 0;
    int32_t Current = 0;
    std::vector<TImportanceRange> Ranges;
};

std::vector<TImportanceWhatIf> ImportanceWhatIf(const TRankMatrix& matrix);

// Everything but the robustness, which takes longer and is computed on its own. With a bar,
// only the shares, the winner and Top (the winner alone) are filled.
struct TAnalysis {
    TAnalysisBar Bar = TAnalysisBar::None;
    std::vector<int64_t> Scores;
    std::vector<long double> Percent; // as the result lines show them
    std::size_t Winner = 0;
    std::vector<std::size_t> Top; // every alternative of the greatest exact score
    TFlip Flip;
    TWhy Why;
    TRemarks Remarks;
    std::vector<TImportanceWhatIf> WhatIf;
};

TAnalysis Analyse(const TRankMatrix& matrix);

} // namespace vorsinta
