// The cost of the INI document on a full problem of 9 criteria and 9 alternatives (every
// key of the format, about 470 entries), each set beside the file operation it cannot avoid,
// and reported (not checked) against the bounds it kept before:
// - ReadString 2 times the reading of the file's bytes (open, read, close);
// - WriteString 1.3 times one durable atomic rewrite of the file (temporary file, fsync,
//   rename, folder fsync).
// Also shows that reads and writes grow linearly with the file's size (the fitted complexity
// and its RMS).
#include "BenchFiles.h"
#include "BenchRatios.h"

#include "storage/IniDocument.h"

#include <stdexcept>
#include <string>

namespace vorsinta::bench {
namespace {

std::filesystem::path ProblemFile()
{
    const std::filesystem::path path = BenchFolder().Path() / "Задача.vrz";
    PlainWrite(path, NineByNineProblem());
    return path;
}

void ReadOfTheFile(benchmark::State& state)
{
    const std::filesystem::path path = ProblemFile();
    std::string buffer;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadOnce(path, buffer));
    }
}

void ReadString(benchmark::State& state)
{
    const TIniDocument doc(ProblemFile());
    // The last key of the file: the read passes over every line.
    if (doc.ReadString("Index", "Ind_A_8*8", "").empty()) {
        throw std::logic_error("the key to read is not in the problem");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.ReadString("Index", "Ind_A_8*8", ""));
    }
}

void DurableRewriteOfTheFile(benchmark::State& state)
{
    const std::filesystem::path path = ProblemFile();
    const std::string bytes = NineByNineProblem();
    for (auto _ : state) {
        DurableRewrite(path, bytes);
    }
}

void WriteString(benchmark::State& state)
{
    TIniDocument doc(ProblemFile());
    int rank = 0;
    for (auto _ : state) {
        // A rank in the middle of the file that changes each time, as the user enters them.
        doc.WriteInteger("Index", "Ind_A_4*4", 1 + rank++ % 10);
    }
}

// Reads and writes grow linearly with the file: a key after state.range(0) bytes of other
// sections, one line of them a single long value.
void GrowingFile(benchmark::State& state, bool write)
{
    const std::filesystem::path path = BenchFolder().Path() / "growing.vrz";
    const size_t size = static_cast<size_t>(state.range(0));
    std::string text = "[Other]\r\nlong=" + std::string(size / 2, 'z') + "\r\n";
    for (int i = 0; text.size() < size; ++i) {
        text += "k" + std::to_string(i) + "=value\r\n";
    }
    text += "[Index]\r\nInd_Q_0=1\r\n";
    PlainWrite(path, text);
    TIniDocument doc(path);
    int rank = 0;
    for (auto _ : state) {
        if (write) {
            doc.WriteInteger("Index", "Ind_Q_0", 1 + rank++ % 10);
        } else {
            benchmark::DoNotOptimize(doc.ReadString("Index", "Ind_Q_0", ""));
        }
    }
    state.SetComplexityN(state.range(0));
}

void ReadStringOfGrowingFile(benchmark::State& state)
{
    GrowingFile(state, false);
}

void WriteStringOfGrowingFile(benchmark::State& state)
{
    GrowingFile(state, true);
}

void RegisterGrowth(const char* name, void (*function)(benchmark::State&))
{
    benchmark::RegisterBenchmark(name, function)
        ->RangeMultiplier(8)
        ->Range(16 << 10, 16 << 20)
        ->UseRealTime()
        ->Complexity(benchmark::oN);
}

} // namespace
} // namespace vorsinta::bench

int main(int argc, char** argv)
{
    using namespace vorsinta::bench;
    RegisterGrowth("ReadStringOfGrowingFile", ReadStringOfGrowingFile);
    RegisterGrowth("WriteStringOfGrowingFile", WriteStringOfGrowingFile);
    Register("ReadOfTheFile", ReadOfTheFile);
    Register("ReadString", ReadString);
    Register("DurableRewriteOfTheFile", DurableRewriteOfTheFile);
    Register("WriteString", WriteString);
    return RunAndReport(argc, argv,
                        {{"ReadString", {"ReadOfTheFile"}, 2.0},
                         {"WriteString", {"DurableRewriteOfTheFile"}, 1.3}});
}
