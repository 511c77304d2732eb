// The cost of rebuilding the judgements of a 9 x 9 problem and of listing a data folder of
// 10,000 problems, side by side with the bare file operations they stand on; the ratios are
// reported, not checked.
#include "BenchFiles.h"
#include "BenchRatios.h"

#include "storage/ComUnit.h"
#include "storage/Judgements.h"
#include "storage/ProblemStore.h"

#include <algorithm>
#include <dirent.h>
#include <vector>

namespace vorsinta::bench {
namespace {

// Counts only the .vrz files; the benchmark of the listing fails its run when any other number of
// names comes back.
constexpr int ListedProblems = 10000;

// The full problem with its 360 judgements stored in the reverse order, so that every
// rebuild has the whole section to put in order and to write.
std::string ProblemWithJudgementsReversed()
{
    const std::string text = NineByNineProblem();
    // The 9 is the length of the header with its line end, so begin stands on the first judgement.
    const std::size_t begin = text.find("[QualM]\r\n") + 9;
    const std::size_t end = text.find("[Index]");
    std::vector<std::string> lines;
    for (std::size_t at = begin; at < end;) {
        // Each line keeps its own CR LF, so the reversed lines can be joined without separators
        // and the file's length stays the same.
        const std::size_t next = text.find("\r\n", at) + 2;
        lines.push_back(text.substr(at, next - at));
        at = next;
    }
    // The section now opens with A_7*A_8&Q_8 and closes with Q_0*Q_1.
    std::reverse(lines.begin(), lines.end());
    std::string reversed = text.substr(0, begin);
    for (const std::string& line : lines) {
        reversed += line;
    }
    return reversed + text.substr(end);
}

void DurableRewriteOfTheFile(benchmark::State& state)
{
    const std::filesystem::path path = BenchFolder().Path() / "Задача.vrz";
    const std::string bytes = ProblemWithJudgementsReversed();
    PlainWrite(path, bytes);
    for (auto _ : state) {
        DurableRewrite(path, bytes);
    }
}

void ReadOfTheFile(benchmark::State& state)
{
    const std::filesystem::path path = BenchFolder().Path() / "Задача.vrz";
    PlainWrite(path, ProblemWithJudgementsReversed());
    std::string buffer;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadOnce(path, buffer));
    }
}

void NormaliseJudgementsOfNineByNine(benchmark::State& state)
{
    const std::filesystem::path path = BenchFolder().Path() / "Задача.vrz";
    const std::string bytes = ProblemWithJudgementsReversed();
    TIniDocument doc(path);
    for (auto _ : state) {
        // The reversed file is put back before each call, untimed; otherwise later iterations
        // would find the judgements already in order.
        state.PauseTiming();
        PlainWrite(path, bytes);
        state.ResumeTiming();
        NormaliseJudgements(doc);
    }
}

// Both listing benchmarks call this, and the library enters each of them several times; the
// emptiness test makes the files once per program, so all runs list the same folder.
void FillDataFolder()
{
    SetStartFolder(BenchFolder().Path());
    EnsureDataFolder();
    if (!std::filesystem::is_empty(DataFolder)) {
        return;
    }
    for (int k = 0; k < ListedProblems; ++k) {
        PlainWrite(DataFolder / ("Задача номер " + std::to_string(k + 1) + ".vrz"), "");
    }
    // One file with another extension: a correct listing gives 10,000 names out of 10,001 files.
    PlainWrite(DataFolder / "Шаблон Дом.vrt", "");
}

void BareListingOfTheFolder(benchmark::State& state)
{
    FillDataFolder();
    for (auto _ : state) {
        std::vector<std::string> names;
        DIR* folder = ::opendir(DataFolder.c_str());
        while (const dirent* entry = ::readdir(folder)) {
            names.emplace_back(entry->d_name);
        }
        ::closedir(folder);
        // readdir promises no order, so sorting belongs to the baseline. It handles 10,003 names:
        // the files, "." and "..".
        std::sort(names.begin(), names.end());
        benchmark::DoNotOptimize(names.data());
    }
}

void ListProblemNamesOf10000(benchmark::State& state)
{
    FillDataFolder();
    for (auto _ : state) {
        const std::vector<std::string> names = ListProblemNames();
        if (names.size() != ListedProblems) {
            // A run marked with an error is left out by the reporter, so a wrong listing cannot
            // supply a time.
            state.SkipWithError("the listing lost names");
        }
    }
}

} // namespace
} // namespace vorsinta::bench

int main(int argc, char** argv)
{
    using namespace vorsinta::bench;
    // The names are the keys by which the ratios below find their times, so both spellings must
    // match.
    Register("DurableRewriteOfTheFile", DurableRewriteOfTheFile);
    Register("ReadOfTheFile", ReadOfTheFile);
    Register("NormaliseJudgementsOfNineByNine", NormaliseJudgementsOfNineByNine);
    Register("BareListingOfTheFolder", BareListingOfTheFolder);
    Register("ListProblemNamesOf10000", ListProblemNamesOf10000);
    // References are summed before dividing: with a rewrite of 400 us and a read of 20 us, the
    // first bound allows 840 us.
    return RunAndReport(
        argc, argv,
        {{"NormaliseJudgementsOfNineByNine", {"DurableRewriteOfTheFile", "ReadOfTheFile"}, 2.0},
         {"ListProblemNamesOf10000", {"BareListingOfTheFolder"}, 3.0}});
}
