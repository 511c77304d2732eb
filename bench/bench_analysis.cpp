// The cost of the result analysis of a 9 x 9 matrix: the smallest flip, which runs on the
// user-interface thread after every edit, and the robustness, which runs beside it. Reported
// only: what the user waits for is bounded where the page shows it (bench_matrix_page).
#include "BenchRatios.h"

#include "model/Analysis.h"

#include <random>

namespace vorsinta::bench {
namespace {

constexpr std::size_t Count = 9;

// Ranks drawn with a fixed seed: every run measures the same matrix.
TRankMatrix RandomMatrix(std::size_t criteria, std::size_t alternatives)
{
    std::mt19937 random(2520);
    std::uniform_int_distribution<int32_t> rank(LowestRank, HighestRank);
    TRankMatrix matrix;
    for (std::size_t i = 0; i < criteria; ++i) {
        matrix.Importance.push_back(rank(random));
        matrix.Rank.emplace_back();
        for (std::size_t j = 0; j < alternatives; ++j)
            matrix.Rank.back().push_back(rank(random));
    }
    return matrix;
}

TMilliseconds SmallestFlipOfNineByNine()
{
    const TRankMatrix matrix = RandomMatrix(Count, Count);
    return TimeOfEach(100, [&] { KeepResult(SmallestFlip(matrix)); });
}

TMilliseconds AnalyseNineByNine()
{
    const TRankMatrix matrix = RandomMatrix(Count, Count);
    return TimeOfEach(100, [&] { KeepResult(Analyse(matrix)); });
}

// Every rank away from 1 and 10 has three neighbours: the most samples' worth of draws.
TMilliseconds SampledRobustnessOfNineByNine()
{
    const TRankMatrix matrix = RandomMatrix(Count, Count);
    return TimeOf([&] { KeepResult(SampledRobustness(matrix, {})); });
}

// The largest exact count: six criteria of nine alternatives, no rank at an end.
TMilliseconds ExactRobustnessOfSixByNine()
{
    TRankMatrix matrix = RandomMatrix(6, Count);
    matrix.Importance.assign(6, 5);
    for (std::vector<int32_t>& ranks : matrix.Rank)
        for (int32_t& rank : ranks)
            rank = std::clamp(rank, 2, 9);
    return TimeOf([&] { KeepResult(ExactRobustness(matrix, {})); });
}

} // namespace
} // namespace vorsinta::bench

int main()
{
    using namespace vorsinta::bench;
    return RunAndCheck({{"SmallestFlipOfNineByNine", SmallestFlipOfNineByNine},
                        {"AnalyseNineByNine", AnalyseNineByNine},
                        {"SampledRobustnessOfNineByNine", SampledRobustnessOfNineByNine},
                        {"ExactRobustnessOfSixByNine", ExactRobustnessOfSixByNine}},
                       {});
}
