// The cost of saving the ranks and of showing the result of a 9 x 9 matrix, side by side
// with the bare file operations they stand on; the ratios are reported: a user cannot feel
// their microseconds.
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

TMilliseconds DurableRewriteOfTheFile()
{
    const std::filesystem::path path = ProblemFile();
    const std::string bytes = NineByNineProblem();
    return TimeOfEach(5, [&] { DurableRewrite(path, bytes); });
}

TMilliseconds ReadOfTheFile()
{
    const std::filesystem::path path = ProblemFile();
    std::string buffer;
    return TimeOfEach(200, [&] { KeepResult(ReadOnce(path, buffer)); });
}

TMilliseconds SaveRanksOfNineByNine()
{
    TIniDocument doc(ProblemFile());
    // Two sets of ranks by turns, so that every save changes all 90 values.
    const TRows low(2);
    const TRows high(7);
    bool useHigh = false;
    return TimeOfEach(5, [&] {
        SaveRanks(useHigh ? high.Rows : low.Rows, MatrixSize, doc);
        useHigh = !useHigh;
    });
}

TMilliseconds ShowResultOfNineByNine()
{
    const TIniDocument doc(ProblemFile());
    TRows rows(1);
    LoadRanks(rows.Rows, MatrixSize, doc);
    std::vector<std::string> lines;
    return TimeOfEach(100, [&] {
        ShowResult(rows.Rows, MatrixSize, doc, lines, ",");
        KeepResult(lines);
    });
}

} // namespace
} // namespace vorsinta::bench

int main()
{
    using namespace vorsinta::bench;
    return RunAndCheck({{"DurableRewriteOfTheFile", DurableRewriteOfTheFile},
                        {"ReadOfTheFile", ReadOfTheFile},
                        {"SaveRanksOfNineByNine", SaveRanksOfNineByNine},
                        {"ShowResultOfNineByNine", ShowResultOfNineByNine}},
                       {{"SaveRanksOfNineByNine", {"DurableRewriteOfTheFile"}},
                        {"ShowResultOfNineByNine", {"ReadOfTheFile"}}});
}
