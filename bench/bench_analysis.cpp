// The cost of the result analysis of a 9 x 9 matrix: the smallest flip, which runs on the
// user-interface thread after every edit, and the robustness, which runs beside it.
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

void SmallestFlipOfNineByNine(benchmark::State& state)
{
    const TRankMatrix matrix = RandomMatrix(Count, Count);
    for (auto _ : state)
        benchmark::DoNotOptimize(SmallestFlip(matrix));
}

void AnalyseNineByNine(benchmark::State& state)
{
    const TRankMatrix matrix = RandomMatrix(Count, Count);
    for (auto _ : state)
        benchmark::DoNotOptimize(Analyse(matrix));
}

// Every rank away from 1 and 10 has three neighbours: the most samples' worth of draws.
void SampledRobustnessOfNineByNine(benchmark::State& state)
{
    TRankMatrix matrix = RandomMatrix(Count, Count);
    for (auto _ : state)
        benchmark::DoNotOptimize(SampledRobustness(matrix, {}));
}

// The largest exact count: six criteria of nine alternatives, no rank at an end.
void ExactRobustnessOfSixByNine(benchmark::State& state)
{
    TRankMatrix matrix = RandomMatrix(6, Count);
    matrix.Importance.assign(6, 5);
    for (std::vector<int32_t>& ranks : matrix.Rank)
        for (int32_t& rank : ranks)
            rank = std::clamp(rank, 2, 9);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExactRobustness(matrix, {}));
}

void RegisterSlow(const char* name, void (*function)(benchmark::State&))
{
    benchmark::RegisterBenchmark(name, function)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(5)
        ->Iterations(3);
}

} // namespace
} // namespace vorsinta::bench

int main(int argc, char** argv)
{
    using namespace vorsinta::bench;
    Register("SmallestFlipOfNineByNine", SmallestFlipOfNineByNine);
    Register("AnalyseNineByNine", AnalyseNineByNine);
    RegisterSlow("SampledRobustnessOfNineByNine", SampledRobustnessOfNineByNine);
    RegisterSlow("ExactRobustnessOfSixByNine", ExactRobustnessOfSixByNine);
    return RunAndCheckTimes(argc, argv, {},
                            {{"SmallestFlipOfNineByNine", 1000},
                             {"SampledRobustnessOfNineByNine", 150000},
                             {"ExactRobustnessOfSixByNine", 100000}});
}
