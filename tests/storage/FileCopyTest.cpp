/*
 * Runs CopyFileKeepDate on small files in a temporary folder and checks the bytes, the dates and
 * the names left behind. To provoke short writes, a full disk or a refused date, a test replaces
 * an entry of the shared SystemCalls() table, and what the replacement does not fake goes on to
 * RealSystemCalls(). The replacements keep their records in static members of the fixture, and
 * TearDown restores the table before the next test. A failed read or write is expected as
 * EStoreError with an existing target unchanged, while a date that cannot be set is no error.
 */
#include "storage/FileCopy.h"
#include "storage/ProblemStore.h"
#include "storage/SystemCalls.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace vorsinta {
namespace {

namespace fs = std::filesystem;
using testkit::NamesIn;
using testkit::ReadBytes;
using testkit::TTempFolder;
using testkit::WriteBytes;

std::string RandomBytes(std::size_t size)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

struct timespec ModificationTime(const fs::path& path)
{
    struct stat status {};
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void; after a failed
    // stat the zeroed status gives time 0.
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_mtim;
}

void SetModificationTime(const fs::path& path, std::time_t seconds, long nanoseconds)
{
    // The first entry is the access time, which UTIME_OMIT leaves as it is; only the second, the
    // modification time, is set.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Puts the real calls back after a test that swapped some.
class FileCopyTest : public ::testing::Test {
protected:
    // Runs even when an assertion ended the test early, so a replacement cannot leak into the next
    // test. The static members keep their values, so a test that uses one must reset it first.
    void TearDown() override
    {
        SystemCalls() = RealSystemCalls();
        SystemCalls() = RealSystemCalls();
        SetStoreMessageHook(nullptr);
    }

    // Static, because the replacement lambdas capture nothing and have no fixture object to reach.
    static inline std::vector<size_t> ReadSizes;
    static inline int WriteCalls = 0;
    // WriteCalls is raised before it is compared, so its first value is 1 and 0 matches no call.
    static inline int FailingWrite = 0; // the write call that fails with ENOSPC; 0: none
    static inline std::vector<std::string> Messages;

    TTempFolder FFolder;
};

TEST_F(FileCopyTest, CopiesEveryByteInBlocksOf32768)
{
    const std::string bytes = RandomBytes(2 * 32768 + 5);
    WriteBytes(FFolder / "a.vrz", bytes);
    ReadSizes.clear();
    SystemCalls().Read = [](int fd, void* buffer, size_t size) {
        ReadSizes.push_back(size);
        return RealSystemCalls().Read(fd, buffer, size);
    };
    CopyFileKeepDate(FFolder / "a.vrz", FFolder / "b.vrt");
    EXPECT_EQ(ReadBytes(FFolder / "b.vrt"), bytes);
    // The sizes asked for, not those delivered: two full blocks, the last 5 bytes, and a fourth
    // read that finds the end of the file.
    EXPECT_EQ(ReadSizes, (std::vector<size_t>{32768, 32768, 32768, 32768}));
    EXPECT_EQ(ReadBytes(FFolder / "a.vrz"), bytes);
    EXPECT_EQ(NamesIn(FFolder.Path()), (std::vector<std::string>{"a.vrz", "b.vrt"}));
}

TEST_F(FileCopyTest, TargetTakesTheSourcesTimeInStepsOfTwoSeconds)
{
    WriteBytes(FFolder / "a.vrz", "a");
    WriteBytes(FFolder / "b.vrz", "old");
    SetModificationTime(FFolder / "a.vrz", 1592224497, 700000000);
    CopyFileKeepDate(FFolder / "a.vrz", FFolder / "b.vrz");
    // The odd second 1592224497.7 goes down to the even 1592224496 and loses its fraction;
    // rounding to the nearest step would give 1592224498.
    EXPECT_EQ(ModificationTime(FFolder / "b.vrz").tv_sec, 1592224496);
    EXPECT_EQ(ModificationTime(FFolder / "b.vrz").tv_nsec, 0);
    EXPECT_EQ(ReadBytes(FFolder / "b.vrz"), "a");
}

TEST_F(FileCopyTest, TimeThatCannotBeGivenIsNoError)
{
    WriteBytes(FFolder / "a.vrz", "a");
    const std::time_t start = std::time(nullptr);
    // Before 1980 the date format of the copy has no such time: the target keeps its own.
    SetModificationTime(FFolder / "a.vrz", 86400, 0);
    CopyFileKeepDate(FFolder / "a.vrz", FFolder / "b.vrz");
    // The target was written after start was taken, so a time near start shows that 86400, a day
    // after the epoch, was not passed on. One second of slack allows for clock granularity.
    EXPECT_GE(ModificationTime(FFolder / "b.vrz").tv_sec, start - 1);

    SetModificationTime(FFolder / "a.vrz", 1592224497, 0);
    SystemCalls().SetFileTimes = [](int, const struct timespec*) {
        errno = EPERM;
        return -1;
    };
    CopyFileKeepDate(FFolder / "a.vrz", FFolder / "c.vrz");
    EXPECT_GE(ModificationTime(FFolder / "c.vrz").tv_sec, start - 1);
    EXPECT_EQ(ReadBytes(FFolder / "c.vrz"), "a");
}

TEST_F(FileCopyTest, SourceThatCannotBeOpenedLeavesTheTargetAlone)
{
    WriteBytes(FFolder / "b.vrz", "target");
    fs::create_directory(FFolder / "folder.vrz");
    // A folder is a case of its own, since open() accepts one for reading and a failed open alone
    // would not cover it.
    for (const char* source : {"missing.vrz", "folder.vrz"}) {
        SCOPED_TRACE(source);
        EXPECT_THROW(CopyFileKeepDate(FFolder / source, FFolder / "b.vrz"), EStoreError);
        EXPECT_EQ(ReadBytes(FFolder / "b.vrz"), "target");
    }
    EXPECT_EQ(NamesIn(FFolder.Path()), (std::vector<std::string>{"b.vrz", "folder.vrz"}));
}

TEST_F(FileCopyTest, TargetThatCannotBeCreatedIsAnErrorAndTheSourceStays)
{
    WriteBytes(FFolder / "a.vrz", "source");
    fs::create_directory(FFolder / "folder.vrt");
    try {
        CopyFileKeepDate(FFolder / "a.vrz", FFolder / "missing" / "b.vrt");
        FAIL() << "no error";
    } catch (const EStoreError& error) {
        EXPECT_EQ(error.code().value(), ENOENT);
        EXPECT_NE(std::string(error.what()).find("missing/b.vrt"), std::string::npos);
    }
    EXPECT_THROW(CopyFileKeepDate(FFolder / "a.vrz", FFolder / "folder.vrt"), EStoreError);
    // The copy must not land inside a folder that has the target's name.
    EXPECT_TRUE(fs::is_empty(FFolder / "folder.vrt"));
    EXPECT_EQ(ReadBytes(FFolder / "a.vrz"), "source");
    EXPECT_EQ(NamesIn(FFolder.Path()), (std::vector<std::string>{"a.vrz", "folder.vrt"}));
}

TEST_F(FileCopyTest, FailedWriteLeavesTheOldTargetAndNoHalfCopy)
{
    // Exactly three blocks, so the loop below makes the first, the middle and the last write fail
    // in turn.
    const std::string bytes = RandomBytes(3 * 32768);
    WriteBytes(FFolder / "a.vrz", bytes);
    WriteBytes(FFolder / "b.vrz", "old target");
    SystemCalls().Write = [](int fd, const void* buffer, size_t size) -> ssize_t {
        if (++WriteCalls == FailingWrite) {
            errno = ENOSPC;
            return -1;
        }
        return RealSystemCalls().Write(fd, buffer, size);
    };
    for (int failing = 1; failing <= 3; ++failing) {
        // Without this reset the count would run on, and the second round would fail on its first
        // block (call 2) instead of its second.
        WriteCalls = 0;
        FailingWrite = failing;
        try {
            CopyFileKeepDate(FFolder / "a.vrz", FFolder / "b.vrz");
            FAIL() << "no error";
        } catch (const EStoreError& error) {
            EXPECT_EQ(error.code().value(), ENOSPC);
        }
        EXPECT_EQ(ReadBytes(FFolder / "b.vrz"), "old target");
        // Blocks written before the failure must not remain under another name either.
        EXPECT_EQ(NamesIn(FFolder.Path()), (std::vector<std::string>{"a.vrz", "b.vrz"}));
    }
    EXPECT_EQ(ReadBytes(FFolder / "a.vrz"), bytes);
}

TEST_F(FileCopyTest, ShortWriteIsReportedAndTheRestIsStillWritten)
{
    const std::string bytes = RandomBytes(32768 + 100);
    WriteBytes(FFolder / "a.vrz", bytes);
    WriteCalls = 0;
    SystemCalls().Write = [](int fd, const void* buffer, size_t size) -> ssize_t {
        // The first write of every block takes only half of it.
        const bool firstOfBlock = size == 32768 || size == 100;
        // A block of 32768 is cut to 16384 and the last one of 100 to 50. The remainders, 16384
        // and 50, match neither full size, so they pass whole and the copy can finish.
        return RealSystemCalls().Write(fd, buffer, firstOfBlock ? size / 2 : size);
    };
    Messages.clear();
    SetStoreMessageHook([](const std::string& text, const std::string& caption) {
        Messages.push_back(caption + "|" + text);
    });
    CopyFileKeepDate(FFolder / "a.vrz", FFolder / "b.vrz");
    EXPECT_EQ(ReadBytes(FFolder / "b.vrz"), bytes);
    // One message for each shortened block, so two here, and the copy still ends without an
    // exception.
    EXPECT_EQ(Messages, (std::vector<std::string>{"Ошибка !|Ошибка копирования файла.",
                                                  "Ошибка !|Ошибка копирования файла."}));
}

} // namespace
} // namespace vorsinta
