#include "model/Analysis.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace vorsinta {

// The smallest flip, challenger by challenger. For a challenger c only the importance ranks and
// the columns of the winner w and of c matter, and the gap K_c - K_w is a sum over the rows: a
// knapsack. Per row, the best gain reachable with each number of steps; then a dynamic
// programme over the rows. A flip of the whole matrix restricted to the columns of w and c
// still flips at no greater cost, so the least over the challengers is the least of all.

namespace {

// One row can use at most 9 steps on each of its three ranks.
constexpr int MaxRowSteps = 3 * (HighestRank - LowestRank);
// Rank 10 for the winner and 1 for the challenger in every row always flips.
constexpr int FlipStepsPerRow = 2 * (HighestRank - LowestRank);
constexpr int64_t Unreachable = std::numeric_limits<int64_t>::min() / 4;

// The new ranks of one row: importance, the winner's rank, the challenger's rank.
struct TRowChoice {
    int8_t Importance = 0;
    int8_t WinnerRank = 0;
    int8_t ChallengerRank = 0;
};

// For each budget k, the greatest part of K_c - K_w one row reaches with at most k steps.
struct TRowGains {
    std::array<int64_t, MaxRowSteps + 1> Gain{};
    std::array<TRowChoice, MaxRowSteps + 1> Choice{};
};

// The gains of a row of the given ranks. Only a worse rank of the winner and a better one of
// the challenger can help, so the search runs over those and every importance.
TRowGains ComputeRowGains(int32_t importance, int32_t winnerRank, int32_t challengerRank)
{
    TRowGains exact;
    exact.Gain.fill(Unreachable);
    for (int32_t q = LowestRank; q <= HighestRank; ++q) {
        for (int32_t a = winnerRank; a <= HighestRank; ++a) {
            for (int32_t b = challengerRank; b >= LowestRank; --b) {
                const int steps =
                    std::abs(q - importance) + (a - winnerRank) + (challengerRank - b);
                const int64_t gain = ExactTerm(q, b) - ExactTerm(q, a);
                if (gain > exact.Gain[steps]) {
                    exact.Gain[steps] = gain;
                    exact.Choice[steps] = {static_cast<int8_t>(q), static_cast<int8_t>(a),
                                           static_cast<int8_t>(b)};
                }
            }
        }
    }
    // At most k steps: a cheaper choice of equal gain is kept.
    TRowGains atMost = exact;
    for (int k = 1; k <= MaxRowSteps; ++k) {
        if (atMost.Gain[k - 1] >= atMost.Gain[k]) {
            atMost.Gain[k] = atMost.Gain[k - 1];
            atMost.Choice[k] = atMost.Choice[k - 1];
        }
    }
    return atMost;
}

constexpr std::size_t RankValues = HighestRank - LowestRank + 1;

// The gains of every row there can be, computed once (a few milliseconds): the flip is asked
// for after every edit of the matrix.
const TRowGains& RowGains(int32_t importance, int32_t winnerRank, int32_t challengerRank)
{
    static const std::vector<TRowGains> table = [] {
        std::vector<TRowGains> gains;
        gains.reserve(RankValues * RankValues * RankValues);
        for (int32_t q = LowestRank; q <= HighestRank; ++q) {
            for (int32_t a = LowestRank; a <= HighestRank; ++a) {
                for (int32_t b = LowestRank; b <= HighestRank; ++b) {
                    gains.push_back(ComputeRowGains(q, a, b));
                }
            }
        }
        return gains;
    }();
    const auto index = [](int32_t rank) { return static_cast<std::size_t>(rank - LowestRank); };
    return table[(index(importance) * RankValues + index(winnerRank)) * RankValues +
                 index(challengerRank)];
}

// The best gap K_c - K_w for every total budget, with the steps given to each row. The budgets
// are taken in turn, each from the ones below it, as far as a question needs them.
class TChallengerSearch {
public:
    TChallengerSearch(const TRankMatrix& matrix, std::size_t winner, std::size_t challenger)
        : FBudget(FlipStepsPerRow * static_cast<int>(matrix.Criteria()))
    {
        for (std::size_t i = 0; i < matrix.Criteria(); ++i) {
            FRows.push_back(&RowGains(matrix.Importance[i], matrix.Rank[i][winner],
                                      matrix.Rank[i][challenger]));
        }
    }

    // The fewest steps whose best gap passes the test (> 0 for a lead, >= 0 for a tie).
    template <typename TTest> int FewestSteps(TTest passes)
    {
        for (int k = 0; k < FBudget; ++k) {
            if (passes(BestGap(k))) {
                return k;
            }
        }
        return FBudget; // the budget always allows a lead
    }

    int64_t BestGap(int steps)
    {
        const auto k = static_cast<std::size_t>(steps);
        while (FBest.size() <= k) {
            AddBudget();
        }
        return FBest[k].back();
    }

    // The row choices of the best gap within the steps, first row first.
    std::vector<TRowChoice> Choices(int steps)
    {
        BestGap(steps);
        std::vector<TRowChoice> choices(FRows.size());
        std::size_t budget = static_cast<std::size_t>(steps);
        for (std::size_t r = FRows.size(); r > 0; --r) {
            const int rowSteps = FSteps[budget][r];
            choices[r - 1] = FRows[r - 1]->Choice[static_cast<std::size_t>(rowSteps)];
            budget -= static_cast<std::size_t>(rowSteps);
        }
        return choices;
    }

private:
    // FBest[k][r]: the best gap of the first r rows with at most k steps; FSteps[k][r]: the
    // steps the last of them takes in it.
    void AddBudget()
    {
        const std::size_t k = FBest.size();
        std::vector<int64_t>& best = FBest.emplace_back(FRows.size() + 1, 0);
        std::vector<int>& steps = FSteps.emplace_back(FRows.size() + 1, 0);
        const int most = std::min(static_cast<int>(k), MaxRowSteps);
        for (std::size_t r = 1; r <= FRows.size(); ++r) {
            const TRowGains& row = *FRows[r - 1];
            best[r] = Unreachable;
            for (int c = 0; c <= most; ++c) {
                const auto rowSteps = static_cast<std::size_t>(c);
                const int64_t gap = FBest[k - rowSteps][r - 1] + row.Gain[rowSteps];
                if (gap > best[r]) {
                    best[r] = gap;
                    steps[r] = c;
                }
            }
        }
    }

    int FBudget;
    std::vector<const TRowGains*> FRows;
    std::vector<std::vector<int64_t>> FBest;
    std::vector<std::vector<int>> FSteps;
};

void AddEdit(std::vector<TRankEdit>& edits, std::size_t criterion, int alternative, int32_t oldRank,
             int32_t newRank)
{
    if (oldRank != newRank) {
        edits.push_back({criterion, alternative, oldRank, newRank});
    }
}

std::vector<TRankEdit> EditsOf(const TRankMatrix& matrix, std::size_t winner,
                               std::size_t challenger, const std::vector<TRowChoice>& choices)
{
    std::vector<TRankEdit> edits;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const TRowChoice& choice = choices[i];
        AddEdit(edits, i, TRankEdit::ImportanceColumn, matrix.Importance[i], choice.Importance);
        // The columns in list order, whichever of the two is the winner's.
        const auto [first, second] = std::minmax(winner, challenger);
        const int32_t firstRank = first == winner ? choice.WinnerRank : choice.ChallengerRank;
        const int32_t secondRank = second == winner ? choice.WinnerRank : choice.ChallengerRank;
        AddEdit(edits, i, static_cast<int>(first), matrix.Rank[i][first], firstRank);
        AddEdit(edits, i, static_cast<int>(second), matrix.Rank[i][second], secondRank);
    }
    return edits;
}

} // namespace

TFlip SmallestFlip(const TRankMatrix& matrix)
{
    TFlip flip;
    flip.Winner = ResultWinner(matrix);
    flip.StepsToLead.assign(matrix.Alternatives(), 0);
    flip.Steps = std::numeric_limits<int>::max();
    flip.TieSteps = std::numeric_limits<int>::max();
    std::vector<TRowChoice> choices;
    for (std::size_t c = 0; c < matrix.Alternatives(); ++c) {
        if (c == flip.Winner) {
            continue;
        }
        TChallengerSearch search(matrix, flip.Winner, c);
        const int steps = search.FewestSteps([](int64_t gap) { return gap > 0; });
        const int64_t lead = search.BestGap(steps);
        flip.StepsToLead[c] = steps;
        flip.TieSteps =
            std::min(flip.TieSteps, search.FewestSteps([](int64_t gap) { return gap >= 0; }));
        if (steps < flip.Steps || (steps == flip.Steps && lead > flip.Lead)) {
            flip.Steps = steps;
            flip.Lead = lead;
            flip.Challenger = c;
            choices = search.Choices(steps);
        }
    }
    flip.Edits = EditsOf(matrix, flip.Winner, flip.Challenger, choices);
    const TRankMatrix after = WithEdits(matrix, flip.Edits);
    flip.BestAfter = ResultWinner(after);
    flip.PercentAfter = ResultPercent(after);
    return flip;
}

} // namespace vorsinta
