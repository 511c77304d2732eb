/*
 * Tells how often the best choice survives when every rank may move by one, either by counting all
 * neighbouring matrices or by drawing random ones. Robustness counts while RobustnessWork stays
 * within its limit and samples beyond it. Both ways take the winner once, from the matrix as
 * given, and start from the same lists of neighbouring ranks. The count rests on the columns being
 * independent once the importance ranks are fixed, so it multiplies numbers of column choices
 * instead of visiting each matrix. Both poll the stop token and give nothing, rather than a
 * partial figure, when they see a stop.
 */
#include "model/Analysis.h"

#include <algorithm>
#include <array>
#include <random>

namespace vorsinta {

namespace {

using TCount = unsigned __int128; // 3^80 neighbours of an 8 x 10 matrix still fit

constexpr uint64_t SampleSeed = 0x566f7273696e7461; // fixed: the same matrix, the same figure
constexpr int64_t SamplesBetweenStopChecks = 1024;

// The ranks a rank may move to: itself and its neighbours within 1..10, each once.
std::vector<int32_t> Neighbours(int32_t rank)
{
    // Values outside the range are dropped, not clamped: rank 1 gives 1 and 2, rank 5 gives 4, 5
    // and 6. Clamping would list 1 twice and count its matrices double.
    std::vector<int32_t> values;
    for (int32_t value = rank - 1; value <= rank + 1; ++value) {
        if (value >= LowestRank && value <= HighestRank) {
            values.push_back(value);
        }
    }
    return values;
}

std::vector<std::vector<int32_t>> ImportanceNeighbours(const TRankMatrix& matrix)
{
    std::vector<std::vector<int32_t>> neighbours;
    for (int32_t importance : matrix.Importance) {
        neighbours.push_back(Neighbours(importance));
    }
    return neighbours;
}

// The neighbours of every cell, column by column: [alternative][criterion].
std::vector<std::vector<std::vector<int32_t>>> ColumnNeighbours(const TRankMatrix& matrix)
{
    // Turned round from Rank[criterion][alternative], because ColumnSums builds the scores of one
    // alternative at a time.
    std::vector<std::vector<std::vector<int32_t>>> columns(matrix.Alternatives());
    for (std::size_t j = 0; j < columns.size(); ++j) {
        for (std::size_t i = 0; i < matrix.Criteria(); ++i) {
            columns[j].push_back(Neighbours(matrix.Rank[i][j]));
        }
    }
    return columns;
}

// Every exact score a column can take under fixed importance ranks, one per choice of its
// ranks, in ascending order: each row adds its terms to the sorted sums and the shifted copies
// are merged.
std::vector<int64_t> ColumnSums(const std::vector<std::vector<int32_t>>& column,
                                const std::vector<int32_t>& importance)
{
    // The sum of no rows, from which the first row makes its terms.
    std::vector<int64_t> sums{0};
    std::vector<int64_t> merged;
    std::vector<int64_t> shifted;
    for (std::size_t i = 0; i < column.size(); ++i) {
        merged.clear();
        for (int32_t rank : column[i]) {
            // Adding one term to all sums keeps their order, so a merge is enough and no sort is
            // needed. Equal sums stay as separate entries, since each stands for a different
            // choice of ranks and must be counted.
            const int64_t term = ExactTerm(importance[i], rank);
            shifted.resize(sums.size());
            std::transform(sums.begin(), sums.end(), shifted.begin(),
                           [term](int64_t sum) { return sum + term; });
            const std::size_t before = merged.size();
            merged.insert(merged.end(), shifted.begin(), shifted.end());
            std::inplace_merge(merged.begin(), merged.begin() + static_cast<std::ptrdiff_t>(before),
                               merged.end());
        }
        sums.swap(merged);
    }
    return sums;
}

// KeepOrTie includes Keep, so the ties are the difference of the two.
struct TCounts {
    TCount Keep = 0;
    TCount KeepOrTie = 0;
};

// For one choice of importance ranks: over the winner's sums v, the choices of the other
// columns all below v (keep) or none above v (keep or tie).
void CountColumns(const std::vector<int64_t>& winnerSums,
                  const std::vector<std::vector<int64_t>>& otherSums, TCounts& counts)
{
    // Both lists are ascending, so these positions only move forward as the winner's value grows,
    // and one pass over each list serves all the values.
    std::vector<std::size_t> below(otherSums.size(), 0);
    std::vector<std::size_t> notAbove(otherSums.size(), 0);
    for (int64_t value : winnerSums) {
        TCount keep = 1;
        TCount keepOrTie = 1;
        for (std::size_t k = 0; k < otherSums.size(); ++k) {
            const std::vector<int64_t>& sums = otherSums[k];
            while (below[k] < sums.size() && sums[below[k]] < value) {
                ++below[k];
            }
            while (notAbove[k] < sums.size() && sums[notAbove[k]] <= value) {
                ++notAbove[k];
            }
            // The other columns vary independently: with 3 sums below the value in one column and
            // 4 in another, 12 choices keep the winner ahead.
            keep *= below[k];
            keepOrTie *= notAbove[k];
        }
        counts.Keep += keep;
        counts.KeepOrTie += keepOrTie;
    }
}

// Steps through every choice of one value from each list, the last list fastest; false after
// the last choice.
bool NextChoice(std::vector<std::size_t>& choice, const std::vector<std::vector<int32_t>>& lists)
{
    // Counts like an odometer: for lists of 2 and 3 values, 0,0 is followed by 0,1, then 0,2, then
    // 1,0. After the last choice all positions are back at 0.
    for (std::size_t i = choice.size(); i > 0; --i) {
        if (++choice[i - 1] < lists[i - 1].size()) {
            return true;
        }
        choice[i - 1] = 0;
    }
    return false;
}

long double Share(TCount part, TCount whole)
{
    return static_cast<long double>(part) / static_cast<long double>(whole);
}

// Uniform whole numbers below a bound from 32-bit halves of the 64-bit engine, without bias
// (Lemire's multiply and reject), so the draws are the same with every standard library.
class TUniformDraw {
public:
    explicit TUniformDraw(uint64_t seed) : FEngine(seed) {}

    uint32_t Below(uint32_t bound)
    {
        // The upper 32 bits of the product are the result: for bound 3 a draw of 2^31 gives 1.5 ·
        // 2^32, hence 1.
        uint64_t product = uint64_t{Next32()} * bound;
        auto low = static_cast<uint32_t>(product);
        if (low < bound) {
            // This is 2^32 mod bound, the number of low parts to reject. For bound 3 it is 1, so
            // only a low part of 0 is drawn again; for bound 2 it is 0 and nothing is.
            const uint32_t threshold = static_cast<uint32_t>(0u - bound) % bound;
            while (low < threshold) {
                product = uint64_t{Next32()} * bound;
                low = static_cast<uint32_t>(product);
            }
        }
        return static_cast<uint32_t>(product >> 32);
    }

private:
    uint32_t Next32()
    {
        // The lower half is handed out first, then the upper. Swapping them would change the
        // sampled figures.
        if (FHalfLeft) {
            FHalfLeft = false;
            return static_cast<uint32_t>(FBuffer >> 32);
        }
        FBuffer = FEngine();
        FHalfLeft = true;
        return static_cast<uint32_t>(FBuffer);
    }

    std::mt19937_64 FEngine;
    uint64_t FBuffer = 0;
    bool FHalfLeft = false;
};

int32_t DrawFrom(TUniformDraw& draw, const std::vector<int32_t>& values)
{
    return values[draw.Below(static_cast<uint32_t>(values.size()))];
}

} // namespace

double RobustnessWork(const TRankMatrix& matrix)
{
    // Kept in double because the product grows by up to three times per rank and is only compared
    // with a limit.
    double importanceChoices = 1;
    for (const std::vector<int32_t>& values : ImportanceNeighbours(matrix)) {
        importanceChoices *= static_cast<double>(values.size());
    }
    double columnSums = 0;
    for (const auto& column : ColumnNeighbours(matrix)) {
        double choices = 1;
        for (const std::vector<int32_t>& values : column) {
            choices *= static_cast<double>(values.size());
        }
        columnSums += choices;
    }
    return importanceChoices * columnSums;
}

std::optional<TRobustness> ExactRobustness(const TRankMatrix& matrix, std::stop_token stop)
{
    const std::size_t winner = ResultWinner(matrix);
    const auto importanceValues = ImportanceNeighbours(matrix);
    const auto columns = ColumnNeighbours(matrix);
    TCounts counts;
    TCount importanceChoices = 0;
    std::vector<std::size_t> choice(matrix.Criteria(), 0);
    std::vector<int32_t> importance(matrix.Criteria());
    std::vector<std::vector<int64_t>> otherSums;
    do {
        // Asked once per choice of importance ranks, so a stop waits for at most one round of
        // column sums.
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < choice.size(); ++i) {
            importance[i] = importanceValues[i][choice[i]];
        }
        otherSums.clear();
        for (std::size_t j = 0; j < columns.size(); ++j) {
            if (j != winner) {
                otherSums.push_back(ColumnSums(columns[j], importance));
            }
        }
        CountColumns(ColumnSums(columns[winner], importance), otherSums, counts);
        ++importanceChoices;
    } while (NextChoice(choice, importanceValues));

    // Every neighbouring matrix once: the importance choices times the number of values of each
    // cell.
    TCount total = importanceChoices;
    for (const auto& column : columns) {
        for (const std::vector<int32_t>& values : column) {
            total *= values.size();
        }
    }
    TRobustness robustness;
    robustness.Exact = true;
    robustness.Keep = static_cast<double>(Share(counts.Keep, total));
    // The three shares are disjoint and cover the total. The subtractions are done on whole
    // counts, so only the division rounds.
    robustness.Tie = static_cast<double>(Share(counts.KeepOrTie - counts.Keep, total));
    robustness.Lost = static_cast<double>(Share(total - counts.KeepOrTie, total));
    return robustness;
}

std::optional<TRobustness> SampledRobustness(const TRankMatrix& matrix, std::stop_token stop,
                                             int64_t samples)
{
    const std::size_t winner = ResultWinner(matrix);
    const auto importanceValues = ImportanceNeighbours(matrix);
    const auto columns = ColumnNeighbours(matrix);
    // Indexed by the ranks themselves, so row and column 0 stay unused. It spares a division per
    // cell in the sampling loop.
    std::array<std::array<int64_t, HighestRank + 1>, HighestRank + 1> term{};
    for (int32_t q = LowestRank; q <= HighestRank; ++q) {
        for (int32_t r = LowestRank; r <= HighestRank; ++r) {
            term[static_cast<std::size_t>(q)][static_cast<std::size_t>(r)] = ExactTerm(q, r);
        }
    }
    TUniformDraw draw(SampleSeed);
    std::vector<std::size_t> importance(matrix.Criteria());
    std::vector<int64_t> scores(columns.size());
    int64_t keep = 0;
    int64_t tie = 0;
    for (int64_t sample = 0; sample < samples; ++sample) {
        if (sample % SamplesBetweenStopChecks == 0 && stop.stop_requested()) {
            return std::nullopt;
        }
        // The importance ranks are drawn first and shared by all columns of the sample. The order
        // of the draws is part of the fixed sequence, so changing it changes the figure.
        for (std::size_t i = 0; i < importance.size(); ++i) {
            importance[i] = static_cast<std::size_t>(DrawFrom(draw, importanceValues[i]));
        }
        // Below any real score: the smallest term, with both ranks 10, is 63504.
        int64_t bestOther = 0;
        for (std::size_t j = 0; j < columns.size(); ++j) {
            int64_t score = 0;
            for (std::size_t i = 0; i < importance.size(); ++i) {
                score +=
                    term[importance[i]][static_cast<std::size_t>(DrawFrom(draw, columns[j][i]))];
            }
            scores[j] = score;
            if (j != winner) {
                bestOther = std::max(bestOther, score);
            }
        }
        keep += scores[winner] > bestOther ? 1 : 0;
        tie += scores[winner] == bestOther ? 1 : 0;
    }
    TRobustness robustness;
    robustness.Samples = samples;
    const auto share = [samples](int64_t count) {
        return static_cast<double>(count) / static_cast<double>(samples);
    };
    robustness.Keep = share(keep);
    robustness.Tie = share(tie);
    // A sample raises at most one of the two counters, so the rest are the losses.
    robustness.Lost = share(samples - keep - tie);
    return robustness;
}

std::optional<TRobustness> Robustness(const TRankMatrix& matrix, std::stop_token stop)
{
    // Six criteria and nine alternatives with all ranks in 2..9 make 729 · 9 · 729 = 4782969,
    // which is still counted; a tenth alternative leads to sampling.
    if (RobustnessWork(matrix) <= ExactRobustnessWorkLimit) {
        return ExactRobustness(matrix, stop);
    }
    return SampledRobustness(matrix, stop);
}

} // namespace vorsinta
