// The cost of the INI document on a full problem of 9 criteria and 9 alternatives (every
// key of the format, 470 entries), each set beside the file operation it cannot avoid:
// - ReadString at most 2 times the reading of the file's bytes (open, read, close);
// - WriteString at most 1.3 times one durable atomic rewrite of the file (temporary file,
//   fsync, rename, folder fsync).
// Prints both ratios and fails when one is beyond its bound. Also shows that reads and writes
// grow linearly with the file's size (the fitted complexity and its RMS).
#include "storage/IniDocument.h"
#include "storage/TextEncoding.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

using namespace vorsinta;

constexpr int kAlternatives = 9;
constexpr int kCriteria = 9;

// The file as the program writes it, in code page 1251 like every new problem.
std::string FullProblem()
{
    std::string text = "[Alt]\r\n";
    for (int i = 0; i < kAlternatives; ++i) {
        text += "A_" + std::to_string(i) + "=Альтернатива номер " + std::to_string(i + 1) + "\r\n";
    }
    text += "Count=" + std::to_string(kAlternatives) + "\r\n[Qual]\r\n";
    for (int i = 0; i < kCriteria; ++i) {
        text += "Q_" + std::to_string(i) + "=Критерий номер " + std::to_string(i + 1) + "\r\n";
    }
    text += "Count=" + std::to_string(kCriteria) + "\r\n[QualM]\r\n";
    for (int i = 0; i < kCriteria; ++i) {
        for (int j = i + 1; j < kCriteria; ++j) {
            text += "Q_" + std::to_string(i) + "*Q_" + std::to_string(j) + "=1\r\n";
        }
    }
    for (int k = 0; k < kCriteria; ++k) {
        for (int i = 0; i < kAlternatives; ++i) {
            for (int j = i + 1; j < kAlternatives; ++j) {
                text += "A_" + std::to_string(i) + "*A_" + std::to_string(j) + "&Q_" +
                        std::to_string(k) + "=1\r\n";
            }
        }
    }
    text += "[Index]\r\n";
    for (int i = 0; i < kCriteria; ++i) {
        text += "Ind_Q_" + std::to_string(i) + "=5\r\n";
        for (int j = 0; j < kAlternatives; ++j) {
            text += "Ind_A_" + std::to_string(i) + "*" + std::to_string(j) + "=3\r\n";
        }
    }
    return *EncodeCp1251(text);
}

void Fail(const char* what)
{
    std::perror(what);
    std::exit(2);
}

// A folder beside the benchmark, on the disk where problems live, not in memory.
const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::current_path() / "bench-ini-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            Fail("mkdtemp");
        }
        return std::filesystem::path(pattern);
    }();
    return folder;
}

const std::filesystem::path& ProblemPath()
{
    static const std::filesystem::path path = Folder() / "Задача.vrz";
    return path;
}

const std::string& ProblemBytes()
{
    static const std::string bytes = FullProblem();
    return bytes;
}

void PutProblem()
{
    std::FILE* file = std::fopen(ProblemPath().c_str(), "wb");
    if (file == nullptr || std::fwrite(ProblemBytes().data(), 1, ProblemBytes().size(), file) !=
                               ProblemBytes().size()) {
        Fail("writing the problem");
    }
    std::fclose(file);
}

// --- Reading ----------------------------------------------------------------------------

void ReadFileBytesOnce(benchmark::State& state)
{
    PutProblem();
    std::string buffer(ProblemBytes().size() + 1, '\0');
    for (auto _ : state) {
        const int fd = ::open(ProblemPath().c_str(), O_RDONLY | O_CLOEXEC);
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        ::close(fd);
        benchmark::DoNotOptimize(count);
    }
}

void ReadString(benchmark::State& state)
{
    PutProblem();
    const TIniDocument doc(ProblemPath());
    // The last key of the file: the read passes over every line.
    if (doc.ReadString("Index", "Ind_A_8*8", "") != "3") {
        Fail("the key to read is not in the problem");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.ReadString("Index", "Ind_A_8*8", ""));
    }
}

// --- Writing ----------------------------------------------------------------------------

void Check(bool done, const char* what)
{
    if (!done) {
        Fail(what);
    }
}

void DurableAtomicRewrite(benchmark::State& state)
{
    PutProblem();
    const std::string temporary = (Folder() / ".Задача.vrz.tmp").string();
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Check(fd >= 0, "open");
        Check(::write(fd, ProblemBytes().data(), ProblemBytes().size()) ==
                  static_cast<ssize_t>(ProblemBytes().size()),
              "write");
        Check(::fsync(fd) == 0, "fsync");
        Check(::close(fd) == 0, "close");
        Check(::rename(temporary.c_str(), ProblemPath().c_str()) == 0, "rename");
        const int folder = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Check(folder >= 0 && ::fsync(folder) == 0 && ::close(folder) == 0, "folder fsync");
    }
}

void WriteString(benchmark::State& state)
{
    PutProblem();
    TIniDocument doc(ProblemPath());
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
    const std::filesystem::path path = Folder() / "growing.vrz";
    const size_t size = static_cast<size_t>(state.range(0));
    std::string text = "[Other]\r\nlong=" + std::string(size / 2, 'z') + "\r\n";
    for (int i = 0; text.size() < size; ++i) {
        text += "k" + std::to_string(i) + "=value\r\n";
    }
    text += "[Index]\r\nInd_Q_0=1\r\n";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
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

BENCHMARK(ReadStringOfGrowingFile)
    ->RangeMultiplier(8)
    ->Range(16 << 10, 16 << 20)
    ->UseRealTime()
    ->Complexity(benchmark::oN);
BENCHMARK(WriteStringOfGrowingFile)
    ->RangeMultiplier(8)
    ->Range(16 << 10, 16 << 20)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

BENCHMARK(ReadFileBytesOnce)->UseRealTime();
BENCHMARK(ReadString)->UseRealTime();
BENCHMARK(DurableAtomicRewrite)->UseRealTime()->MinTime(2.0);
BENCHMARK(WriteString)->UseRealTime()->MinTime(2.0);

// Keeps the time of each run beside printing it.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred &&
                !Times.contains(run.run_name.function_name)) {
                Times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> Times;
};

// Prints one ratio; false when it is beyond its bound.
bool PrintRatio(const TRatioReporter& reporter, const std::string& measured,
                const std::string& base, double bound)
{
    const auto measuredTime = reporter.Times.find(measured);
    const auto baseTime = reporter.Times.find(base);
    if (measuredTime == reporter.Times.end() || baseTime == reporter.Times.end()) {
        std::printf("%s / %s: not measured\n", measured.c_str(), base.c_str());
        return false;
    }
    const double ratio = measuredTime->second / baseTime->second;
    const bool within = ratio <= bound;
    std::printf("%s / %s = %.2f (bound %.2f): %s\n", measured.c_str(), base.c_str(), ratio, bound,
                within ? "within" : "BEYOND THE BOUND");
    return within;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    std::printf("\n");
    const bool reading = PrintRatio(reporter, "ReadString", "ReadFileBytesOnce", 2.0);
    const bool writing = PrintRatio(reporter, "WriteString", "DurableAtomicRewrite", 1.3);
    return reading && writing ? 0 : 1;
}
