// Several programs write one problem at the same time for a few seconds. Each write replaces
// the whole file, so one program's change may be overwritten by another's, but after every
// write the file must be whole: never empty, never without a section that every writer keeps,
// never with another mode, and nothing left beside it at the end.
#include "storage/IniDocument.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vorsinta {
namespace {

using testkit::NamesIn;
using testkit::ReadBytes;
using testkit::TTempFolder;
using testkit::WriteBytes;

constexpr int Writers = 4;
constexpr auto WritingTime = std::chrono::seconds(3);
const std::string KeptSection = "[Kept]\r\nk=1\r\n";

// What is wrong with the file as it is now; empty when it is whole.
std::string WhatIsWrong(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return "the file is missing";
    }
    if ((status.st_mode & 07777) != 0644) {
        return "the mode is " + std::to_string(status.st_mode & 07777);
    }
    const std::string bytes = ReadBytes(path);
    if (!bytes.starts_with(KeptSection) || !bytes.ends_with("\r\n")) {
        return "the file holds " + std::to_string(bytes.size()) + " bytes: " + bytes.substr(0, 80);
    }
    return {};
}

// Writes its own section again and again, and checks the file after every write; exits with
// 0 when every check passed, 1 after the first that failed, 2 when it could not write.
[[noreturn]] void Write(const std::filesystem::path& path, int writer)
{
    TIniDocument doc(path);
    const auto end = std::chrono::steady_clock::now() + WritingTime;
    for (int round = 0; std::chrono::steady_clock::now() < end; ++round) {
        try {
            TIniDocument::TWriteBatch batch(doc);
            doc.EraseSection("W" + std::to_string(writer));
            for (int k = 0; k < 20; ++k) {
                doc.WriteInteger("W" + std::to_string(writer), "v" + std::to_string(k), round);
            }
            batch.Commit();
        } catch (const EIniWriteError&) {
            std::_Exit(2);
        }
        const std::string wrong = WhatIsWrong(path);
        if (!wrong.empty()) {
            std::fprintf(stderr, "writer %d, round %d: %s\n", writer, round, wrong.c_str());
            std::_Exit(1);
        }
    }
    std::_Exit(0);
}

TEST(ConcurrentWriters, NeverEmptyMixOrChangeTheModeOfTheFile)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    WriteBytes(path, KeptSection);
    ::chmod(path.c_str(), 0644);

    std::vector<pid_t> writers;
    for (int writer = 0; writer < Writers; ++writer) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Write(path, writer);
        }
        writers.push_back(pid);
    }
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "writer " << pid << " status " << status << " (1: a bad file, 2: a failed write)";
    }
    EXPECT_EQ(WhatIsWrong(path), "");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Задача.vrz"});
}

} // namespace
} // namespace vorsinta
