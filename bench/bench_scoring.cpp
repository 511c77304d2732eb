// The cost of saving the ranks and of showing the result of a 9 x 9 matrix, side by side
// with the bare file operations they stand on; the ratios are reported, not checked.
#include "BenchFiles.h"
#include "BenchRatios.h"

#include "storage/RanksFile.h"

#include <memory>
#include <vector>

namespace vorsinta::bench {
namespace {

constexpr int MatrixSize = 9;

std::filesystem::path ProblemFile()
{
    const std::filesystem::path path = BenchFolder().Path() / "Задача.vrz";
    PlainWrite(path, NineByNineProblem());
    return path;
}

// Nine rows whose ranks are all `rank`, owned for the benchmark's run.
struct TRows {
    explicit TRows(int32_t rank)
    {
        for (int i = 0; i < MatrixSize; ++i) {
            Owned.push_back(std::make_unique<TSolElem>("Критерий"));
            Owned.back()->IndexQ = rank;
            Owned.back()->IndexA.fill(rank);
            Rows.push_back(Owned.back().get());
        }
    }
    std::vector<std::unique_ptr<TSolElem>> Owned;
    std::vector<TSolElem*> Rows;
};

void DurableRewriteOfTheFile(benchmark::State& state)
{
    const std::filesystem::path path = ProblemFile();
    const std::string bytes = NineByNineProblem();
    for (auto _ : state) {
        DurableRewrite(path, bytes);
    }
}

void ReadOfTheFile(benchmark::State& state)
{
    const std::filesystem::path path = ProblemFile();
    std::string buffer;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadOnce(path, buffer));
    }
}

void SaveRanksOfNineByNine(benchmark::State& state)
{
    TIniDocument doc(ProblemFile());
    // Two sets of ranks by turns, so that every save changes all 90 values.
    const TRows low(2);
    const TRows high(7);
    bool useHigh = false;
    for (auto _ : state) {
        SaveRanks(useHigh ? high.Rows : low.Rows, MatrixSize, doc);
        useHigh = !useHigh;
    }
}

void ShowResultOfNineByNine(benchmark::State& state)
{
    const TIniDocument doc(ProblemFile());
    TRows rows(1);
    LoadRanks(rows.Rows, MatrixSize, doc);
    std::vector<std::string> lines;
    for (auto _ : state) {
        ShowResult(rows.Rows, MatrixSize, doc, lines, ",");
        benchmark::DoNotOptimize(lines.data());
    }
}

} // namespace
} // namespace vorsinta::bench

int main(int argc, char** argv)
{
    using namespace vorsinta::bench;
    Register("DurableRewriteOfTheFile", DurableRewriteOfTheFile);
    Register("ReadOfTheFile", ReadOfTheFile);
    Register("SaveRanksOfNineByNine", SaveRanksOfNineByNine);
    Register("ShowResultOfNineByNine", ShowResultOfNineByNine);
    return RunAndReport(argc, argv,
                        {{"SaveRanksOfNineByNine", {"DurableRewriteOfTheFile"}, 2.0},
                         {"ShowResultOfNineByNine", {"ReadOfTheFile"}, 3.0}});
}
