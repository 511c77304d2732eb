// The cost of rebuilding the judgements of a 9 x 9 problem and of listing a data folder of
// 10,000 problems, side by side with the bare file operations they stand on; the ratios are
// reported: a user cannot feel their microseconds.
#include "BenchFiles.h"
#include "BenchRatios.h"

#include "storage/ComUnit.h"
#include "storage/Judgements.h"
#include "storage/ProblemStore.h"

#include <algorithm>
#include <dirent.h>
#include <stdexcept>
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

TMilliseconds DurableRewriteOfTheFile()
{
    const std::filesystem::path path = BenchFolder().Path() / "Задача.vrz";
    const std::string bytes = ProblemWithJudgementsReversed();
    PlainWrite(path, bytes);
    return TimeOfEach(5, [&] { DurableRewrite(path, bytes); });
}

TMilliseconds ReadOfTheFile()
{
    const std::filesystem::path path = BenchFolder().Path() / "Задача.vrz";
    PlainWrite(path, ProblemWithJudgementsReversed());
    std::string buffer;
    return TimeOfEach(200, [&] { KeepResult(ReadOnce(path, buffer)); });
}

TMilliseconds NormaliseJudgementsOfNineByNine()
{
    const std::filesystem::path path = BenchFolder().Path() / "Задача.vrz";
    PlainWrite(path, ProblemWithJudgementsReversed());
    TIniDocument doc(path);
    return TimeOf([&] { NormaliseJudgements(doc); });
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

TMilliseconds BareListingOfTheFolder()
{
    FillDataFolder();
    return TimeOf([] {
        std::vector<std::string> names;
        DIR* folder = ::opendir(DataFolder.c_str());
        while (const dirent* entry = ::readdir(folder)) {
            names.emplace_back(entry->d_name);
        }
        ::closedir(folder);
        std::sort(names.begin(), names.end());
        KeepResult(names);
    });
}

TMilliseconds ListProblemNamesOf10000()
{
    FillDataFolder();
    std::vector<std::string> names;
    const TMilliseconds time = TimeOf([&names] { names = ListProblemNames(); });
    if (names.size() != ListedProblems)
        throw std::runtime_error("the listing lost names");
    return time;
}

} // namespace
} // namespace vorsinta::bench

int main()
{
    using namespace vorsinta::bench;
    return RunAndCheck(
        {{"DurableRewriteOfTheFile", DurableRewriteOfTheFile},
         {"ReadOfTheFile", ReadOfTheFile},
         {"NormaliseJudgementsOfNineByNine", NormaliseJudgementsOfNineByNine},
         {"BareListingOfTheFolder", BareListingOfTheFolder},
         {"ListProblemNamesOf10000", ListProblemNamesOf10000}},
        {{"NormaliseJudgementsOfNineByNine", {"DurableRewriteOfTheFile", "ReadOfTheFile"}},
         {"ListProblemNamesOf10000", {"BareListingOfTheFolder"}}});
}
