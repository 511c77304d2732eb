// Files far larger than any problem: a sparse file of gigabytes costs no disk, but read as a
// problem it would take many times its size in memory. Above the size limit a file is not
// loaded: reads give the defaults, writes fail with the write error, the listing still shows it.
#include "storage/AtomicFile.h"
#include "storage/IniDocument.h"
#include "storage/ProblemStore.h"

#include "testkit/DataFolderAt.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vorsinta {
namespace {

using testkit::NamesIn;
using testkit::TDataFolderAt;
using testkit::TTempFolder;

const std::string Start = "[Index]\r\nInd_Q_0=3\r\n";

// A file that begins with Start and is size bytes long, made of a hole after it.
void MakeSparseFile(const std::filesystem::path& path, off_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, Start.data(), Start.size()), static_cast<ssize_t>(Start.size()));
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

struct stat StatusOf(const std::filesystem::path& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

TEST(HugeFile, AboveTheLimitReadsGiveDefaultsWritesFailAndTheListingShowsIt)
{
    TTempFolder folder;
    const TDataFolderAt dataFolder(folder.Path());
    const off_t limit = static_cast<off_t>(LargestFileSize);
    for (const off_t size : {limit + 1, off_t{2} << 30, off_t{1} << 40}) {
        SCOPED_TRACE(size);
        const auto path = ProblemFilePath("Огромная");
        MakeSparseFile(path, size);
        const struct stat before = StatusOf(path);
        TIniDocument doc(path);
        EXPECT_EQ(doc.ReadInteger("Index", "Ind_Q_0", -1), -1);
        EXPECT_EQ(doc.ReadString("Index", "Ind_Q_0", "нет"), "нет");
        try {
            doc.WriteInteger("Index", "Ind_Q_0", 7);
            ADD_FAILURE() << "a write into a huge file went through";
        } catch (const EIniWriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
        }
        const struct stat after = StatusOf(path);
        EXPECT_EQ(after.st_size, size);
        EXPECT_EQ(after.st_blocks, before.st_blocks) << "the hole was filled";
        EXPECT_EQ(ListProblemNames(), std::vector<std::string>{"Огромная"});
        EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Огромная.vrz"});
    }

    // Nor is it copied: a template of it would take its size on the disk.
    EXPECT_THROW(SaveProblemAsTemplate("Огромная"), EStoreError);
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Огромная.vrz"});

    // At the limit the file is still read.
    MakeSparseFile(ProblemFilePath("Огромная"), limit);
    EXPECT_EQ(TIniDocument(ProblemFilePath("Огромная")).ReadInteger("Index", "Ind_Q_0", -1), 3);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryIsMeasurable = false; // the sanitizer keeps freed memory for a while
#else
constexpr bool MemoryIsMeasurable = true;
#endif

// The memory a process gained at its peak while it ran action, in bytes.
long PeakMemoryGrowth(const std::function<void()>& action)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        struct rusage usage {};
        ::getrusage(RUSAGE_SELF, &usage);
        const long before = usage.ru_maxrss;
        action();
        ::getrusage(RUSAGE_SELF, &usage);
        const long growth = (usage.ru_maxrss - before) * 1024;
        ::write(channel[1], &growth, sizeof growth);
        std::_Exit(0);
    }
    ::close(channel[1]);
    long growth = -1;
    if (::read(channel[0], &growth, sizeof growth) != sizeof growth) {
        growth = -1;
    }
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return growth;
}

TEST(HugeFile, AFileBelowTheLimitTakesASmallMultipleOfItsSizeInMemory)
{
    if (!MemoryIsMeasurable) {
        GTEST_SKIP() << "the memory of a sanitizer build says nothing about the program's";
    }
    TTempFolder folder;
    const auto path = folder / "Большая.vrz";
    const size_t size = 32 << 20;
    {
        std::string bytes = Start + "[Memo]\r\n";
        while (bytes.size() < size) {
            bytes += "line=" + std::string(1000, 'z') + "\r\n";
        }
        testkit::WriteBytes(path, bytes);
    }
    const long growth = PeakMemoryGrowth([&] {
        TIniDocument doc(path);
        doc.ReadInteger("Index", "Ind_Q_0", -1);
        doc.WriteInteger("Index", "Ind_Q_0", 7);
    });
    ASSERT_GT(growth, 0);
    std::printf("peak memory growth for a %zu-byte file: %ld bytes\n", size, growth);
    EXPECT_LT(growth, static_cast<long>(8 * size)) << "peak growth " << growth << " bytes";
    EXPECT_EQ(TIniDocument(path).ReadInteger("Index", "Ind_Q_0", -1), 7);
}

} // namespace
} // namespace vorsinta
