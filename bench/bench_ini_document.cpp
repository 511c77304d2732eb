// The cost of the INI document on a full problem of 9 criteria and 9 alternatives (every
// key of the format, about 470 entries), each beside the file operation it cannot avoid:
// ReadString beside reading the file's bytes (open, read, close), WriteString beside one
// durable atomic rewrite of the file (temporary file, fsync, rename, folder fsync); and
// both on a file of 1 MiB against one of 8 MiB, which should take about 8 times as long
// (linear growth). All reported: a user cannot feel their microseconds.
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

TMilliseconds ReadOfTheFile()
{
    const std::filesystem::path path = ProblemFile();
    std::string buffer;
    return TimeOfEach(200, [&] { KeepResult(ReadOnce(path, buffer)); });
}

TMilliseconds ReadString()
{
    const TIniDocument doc(ProblemFile());
    // The last key of the file: the read passes over every line.
    if (doc.ReadString("Index", "Ind_A_8*8", "").empty()) {
        throw std::logic_error("the key to read is not in the problem");
    }
    return TimeOfEach(200, [&] { KeepResult(doc.ReadString("Index", "Ind_A_8*8", "")); });
}

TMilliseconds DurableRewriteOfTheFile()
{
    const std::filesystem::path path = ProblemFile();
    const std::string bytes = NineByNineProblem();
    return TimeOfEach(5, [&] { DurableRewrite(path, bytes); });
}

TMilliseconds WriteString()
{
    TIniDocument doc(ProblemFile());
    int rank = 0;
    // A rank in the middle of the file that changes each time, as the user enters them.
    return TimeOfEach(5, [&] { doc.WriteInteger("Index", "Ind_A_4*4", 1 + rank++ % 10); });
}

// A key after size bytes of other sections, one line of them a single long value, read or
// written.
TMilliseconds GrowingFile(std::size_t size, bool write)
{
    const std::filesystem::path path = BenchFolder().Path() / "growing.vrz";
    std::string text = "[Other]\r\nlong=" + std::string(size / 2, 'z') + "\r\n";
    for (int i = 0; text.size() < size; ++i) {
        text += "k" + std::to_string(i) + "=value\r\n";
    }
    text += "[Index]\r\nInd_Q_0=1\r\n";
    PlainWrite(path, text);
    TIniDocument doc(path);
    if (write)
        return TimeOf([&] { doc.WriteInteger("Index", "Ind_Q_0", 2); });
    return TimeOf([&] { KeepResult(doc.ReadString("Index", "Ind_Q_0", "")); });
}

constexpr std::size_t MiB = 1 << 20;

} // namespace
} // namespace vorsinta::bench

int main()
{
    using namespace vorsinta::bench;
    return RunAndCheck({{"ReadOfTheFile", ReadOfTheFile},
                        {"ReadString", ReadString},
                        {"DurableRewriteOfTheFile", DurableRewriteOfTheFile},
                        {"WriteString", WriteString},
                        {"ReadStringOf1MiB", [] { return GrowingFile(MiB, false); }},
                        {"ReadStringOf8MiB", [] { return GrowingFile(8 * MiB, false); }},
                        {"WriteStringOf1MiB", [] { return GrowingFile(MiB, true); }},
                        {"WriteStringOf8MiB", [] { return GrowingFile(8 * MiB, true); }}},
                       {{"ReadString", {"ReadOfTheFile"}},
                        {"WriteString", {"DurableRewriteOfTheFile"}},
                        {"ReadStringOf8MiB", {"ReadStringOf1MiB"}},
                        {"WriteStringOf8MiB", {"WriteStringOf1MiB"}}},
                       {}, {}, 7);
}
