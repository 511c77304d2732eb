// Every system call of every writing operation is made to fail in turn, with a full disk and
// with an I/O error: the operation reports the write error, the file keeps every byte and no
// temporary file is left.
#include "WritingOperations.h"

#include "storage/ComUnit.h"
#include "storage/FileCopy.h"
#include "storage/IniDocument.h"
#include "storage/ProblemStore.h"
#include "storage/SystemCalls.h"

#include "testkit/DataFolderAt.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace vorsinta {
namespace {

using testkit::NamesIn;
using testkit::ReadBytes;
using testkit::RunWritingStep;
using testkit::TDataFolderAt;
using testkit::TTempFolder;
using testkit::WriteBytes;

// Counts the calls through the seam and makes the one numbered FailAt fail with FError.
class TFailingCalls {
public:
    // Calls are numbered from 1 across all kinds, so FailAt 5 may hit an open in one operation and
    // a write in another. The replacements capture nothing and share static members; a second
    // object made while one lives would reset the count, so use one at a time. All but close skip
    // the real call when they fail.
    TFailingCalls(int failAt, int error) : FSaved(SystemCalls())
    {
        Calls = 0;
        FailAt = failAt;
        Error = error;
        FailedCall = nullptr;
        TSystemCalls& calls = SystemCalls();
        calls.Open = [](const char* path, int flags, mode_t mode) {
            return Fails("open") ? -1 : RealSystemCalls().Open(path, flags, mode);
        };
        calls.Read = [](int fd, void* buffer, size_t size) -> ssize_t {
            return Fails("read") ? -1 : RealSystemCalls().Read(fd, buffer, size);
        };
        calls.Write = [](int fd, const void* buffer, size_t size) -> ssize_t {
            return Fails("write") ? -1 : RealSystemCalls().Write(fd, buffer, size);
        };
        calls.Fsync = [](int fd) { return Fails("fsync") ? -1 : RealSystemCalls().Fsync(fd); };
        calls.Close = [](int fd) {
            // A close that fails has still released the descriptor, as on Linux.
            const int result = RealSystemCalls().Close(fd);
            return Fails("close") ? -1 : result;
        };
        calls.Rename = [](const char* from, const char* to) {
            return Fails("rename") ? -1 : RealSystemCalls().Rename(from, to);
        };
        calls.Unlink = [](const char* path) {
            return Fails("unlink") ? -1 : RealSystemCalls().Unlink(path);
        };
        calls.Fchmod = [](int fd, mode_t mode) {
            return Fails("fchmod") ? -1 : RealSystemCalls().Fchmod(fd, mode);
        };
        calls.Fstat = [](int fd, struct stat* status) {
            return Fails("fstat") ? -1 : RealSystemCalls().Fstat(fd, status);
        };
        calls.Fchown = [](int fd, uid_t owner, gid_t group) {
            return Fails("fchown") ? -1 : RealSystemCalls().Fchown(fd, owner, group);
        };
        calls.Flock = [](int fd, int operation) {
            return Fails("flock") ? -1 : RealSystemCalls().Flock(fd, operation);
        };
        calls.Ftruncate = [](int fd, off_t length) {
            return Fails("ftruncate") ? -1 : RealSystemCalls().Ftruncate(fd, length);
        };
    }
    // Puts back the whole table as it was found, also when an exception leaves the scope.
    ~TFailingCalls() { SystemCalls() = FSaved; }

    // Static, so the numbers and the failed name can still be read after the object is gone, until
    // the next one resets them.
    static inline int Calls = 0;
    static inline int FailAt = 0;
    static inline int Error = 0;
    static inline const char* FailedCall = nullptr;

    static std::string FailedCallName() { return FailedCall ? FailedCall : "none"; }

private:
    static bool Fails(const char* name)
    {
        // Counts first and compares then. With FailAt 0 nothing fails, as the first value compared
        // is 1; this makes a plain counter. Only the one call fails, so the cleanup that follows
        // it reaches the real system.
        if (++Calls != FailAt) {
            return false;
        }
        FailedCall = name;
        // The caller returns -1 right after this, so the code under test finds errno as a real
        // failure would leave it.
        errno = Error;
        return true;
    }

    TSystemCalls FSaved;
};

using TOperation = std::function<void(TIniDocument&)>;

struct TOperationCase {
    std::string Name;
    bool FileExists; // false: the operation's first write creates the file
    TOperation Run;
};

std::vector<TOperationCase> Operations()
{
    std::vector<TOperationCase> operations = {
        {"write_string", true, [](TIniDocument& doc) { doc.WriteString("Alt", "A_0", "Дом"); }},
        {"write_integer", true,
         [](TIniDocument& doc) { doc.WriteInteger("Index", "Ind_Q_0", 10); }},
        {"erase_section", true, [](TIniDocument& doc) { doc.EraseSection("QualM"); }},
        {"write_emoji_turns_utf8", true,
         [](TIniDocument& doc) { doc.WriteString("Alt", "A_0", "Дом 🏠"); }},
        {"first_write_creates_the_file", false,
         [](TIniDocument& doc) { doc.WriteString("Alt", "A_0", "Дом"); }},
    };
    for (size_t i = 0; i < testkit::WritingOperations().size(); ++i) {
        // The index is captured by value, because the loop variable no longer exists when Run is
        // called. The second argument is 5 for the first operation, 6 for the next, and so on.
        operations.push_back({testkit::WritingOperations()[i].Name, true, [i](TIniDocument& doc) {
                                  testkit::WritingOperations()[i].Run(doc, 5 + static_cast<int>(i));
                              }});
    }
    return operations;
}

// Runs each operation once to count its calls, then once for each call and error: an operation of
// 7 calls gets 2 * 7 = 14 failing runs. Every one must raise the error, whichever call it was.
TEST(WriteFailure, EveryFailingCallOfEveryOperationLeavesTheFileAsItWas)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    {
        WriteBytes(path, "");
        TIniDocument doc(path);
        for (int step = 0; step < 4; ++step) {
            RunWritingStep(doc, step);
        }
        doc.WriteInteger("QualM", "Q_8*Q_9", 5); // a stale pair for the rebuild to drop
    }
    const std::string full = ReadBytes(path);

    for (const TOperationCase& operation : Operations()) {
        SCOPED_TRACE(operation.Name);
        // Gives each run the same starting point. It is called before the failing calls are
        // installed, so the preparation is neither counted nor made to fail. Removing a missing
        // file is no error.
        const auto reset = [&] {
            std::filesystem::remove(path);
            if (operation.FileExists) {
                WriteBytes(path, full);
            }
        };
        // The calls of a run that succeeds, and what it leaves.
        reset();
        int calls = 0;
        std::string after;
        {
            TFailingCalls counting(0, 0);
            // Created after the counter, as in the failing runs, so that any calls made by the
            // constructor get the same numbers in both.
            TIniDocument doc(path);
            operation.Run(doc);
            // Taken before the file is read back, so that the reading cannot add to the number.
            calls = TFailingCalls::Calls;
            after = ReadBytes(path);
        }
        // Guards against a test that proves nothing: with no calls counted, the loops below would
        // not run at all.
        ASSERT_GT(calls, 3);
        // An operation that changes nothing would pass the check for unchanged bytes even if
        // failures were handled badly.
        ASSERT_TRUE(after != (operation.FileExists ? full : "")) << "the operation changes nothing";

        for (const int error : {ENOSPC, EIO}) {
            for (int failAt = 1; failAt <= calls; ++failAt) {
                reset();
                // Stays installed during the checks below. By then the count has passed failAt, so
                // nothing they call can be made to fail.
                TFailingCalls failing(failAt, error);
                TIniDocument doc(path);
                try {
                    operation.Run(doc);
                    ADD_FAILURE() << "no error when call " << failAt << " ("
                                  << TFailingCalls::FailedCallName() << ") failed with "
                                  << std::strerror(error);
                } catch (const EIniWriteError& e) {
                    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path.string());
                }
                const std::string where = std::string("call ") + std::to_string(failAt) + " (" +
                                          TFailingCalls::FailedCallName() + "), " +
                                          std::strerror(error);
                // An existing file must be alone in the folder with its old bytes. Where the
                // operation would have created the file, the folder must be empty, so a half-made
                // target counts as a failure too.
                if (operation.FileExists) {
                    EXPECT_TRUE(ReadBytes(path) == full) << where << ": the file changed";
                    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Задача.vrz"})
                        << where;
                } else {
                    EXPECT_TRUE(NamesIn(folder.Path()).empty()) << where;
                }
            }
        }
    }
}

// The bytes and the modification time of a file; nothing when it is missing.
struct TFileSnapshot {
    std::optional<std::string> Bytes;
    struct timespec Modified {};

    // A missing file gives no bytes and a zero time, so two snapshots of a missing file are equal.
    // An empty file differs from it by holding an empty string.
    static TFileSnapshot Of(const std::filesystem::path& path)
    {
        TFileSnapshot snapshot;
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0) {
            snapshot.Bytes = ReadBytes(path);
            snapshot.Modified = status.st_mtim;
        }
        return snapshot;
    }

    // The time is compared as well, down to nanoseconds, so a file rewritten with the same bytes
    // is noticed. The fields are compared one by one because timespec has no equality operator.
    bool operator==(const TFileSnapshot& other) const
    {
        return Bytes == other.Bytes && Modified.tv_sec == other.Modified.tv_sec &&
               Modified.tv_nsec == other.Modified.tv_nsec;
    }
};

// A copy, and saving a problem as a template, under every failing call: the source never
// changes, the target is the old one or the finished one, and no temporary file remains.
TEST(WriteFailure, EveryFailingCallOfACopyLeavesTheSourceAndAWholeTarget)
{
    TTempFolder folder;
    const TDataFolderAt dataFolder(folder.Path());
    const auto source = ProblemFilePath("Задача");
    {
        WriteBytes(source, "");
        TIniDocument doc(source);
        for (int step = 0; step < 4; ++step) {
            RunWritingStep(doc, step);
        }
        // Longer than one block of the copy, so that a read and a write in the middle fail too.
        doc.WriteString("Memo", "text", std::string(40000, 'z'));
    }
    const auto target = folder / "copy.vrz";
    const auto templatePath = TemplateFilePath(TemplateNameForProblem("Задача"));

    struct TCopyCase {
        std::string Name;
        std::filesystem::path Target;
        // No value means that the target does not exist before the run.
        std::optional<std::string> TargetBefore;
        std::function<void()> Run;
    };
    const std::vector<TCopyCase> cases = {
        {"copy_to_a_new_file", target, std::nullopt, [&] { CopyFileKeepDate(source, target); }},
        {"copy_over_a_file", target, "[Old]\r\nk=1\r\n", [&] { CopyFileKeepDate(source, target); }},
        {"save_as_template_over_one", templatePath, "[Old]\r\nk=1\r\n",
         [&] { SaveProblemAsTemplate("Задача"); }},
    };
    for (const TCopyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto reset = [&] {
            std::filesystem::remove(c.Target);
            if (c.TargetBefore) {
                WriteBytes(c.Target, *c.TargetBefore);
            }
        };
        reset();
        int calls = 0;
        {
            TFailingCalls counting(0, 0);
            c.Run();
            calls = TFailingCalls::Calls;
        }
        const std::string finished = ReadBytes(c.Target);
        const TFileSnapshot sourceBefore = TFileSnapshot::Of(source);

        // Unlike the test above, a run may end without an exception here. The names of the calls
        // whose failure was reported are collected over both errors and all positions, and checked
        // at the end.
        std::set<std::string> reportedCalls;
        for (const int error : {ENOSPC, EIO}) {
            for (int failAt = 1; failAt <= calls; ++failAt) {
                reset();
                // Taken after each reset, because rewriting the target gives it a new modification
                // time.
                const TFileSnapshot targetBefore = TFileSnapshot::Of(c.Target);
                {
                    TFailingCalls failing(failAt, error);
                    try {
                        c.Run();
                    } catch (const EStoreError& e) {
                        // The code must be that of the call that failed first, even though
                        // cleaning up makes further calls before the exception arrives.
                        EXPECT_EQ(e.code().value(), error) << e.what();
                        reportedCalls.insert(TFailingCalls::FailedCallName());
                    }
                }
                const std::string where = std::string("call ") + std::to_string(failAt) + " (" +
                                          TFailingCalls::FailedCallName() + "), " +
                                          std::strerror(error);
                EXPECT_TRUE(TFileSnapshot::Of(source) == sourceBefore) << where;
                // A missing target passes only where it was missing before, since an absent value
                // equals no byte string. The old target must match in time too; the finished one
                // and the plain copy are compared by bytes alone.
                const TFileSnapshot targetAfter = TFileSnapshot::Of(c.Target);
                // Saving as a template whose sections could not be written leaves the plain
                // copy, as the store promises.
                EXPECT_TRUE(targetAfter == targetBefore || targetAfter.Bytes == finished ||
                            targetAfter.Bytes == sourceBefore.Bytes)
                    << where << ": a target neither old nor whole";
                // Leftovers are told by the leading dot of their names instead of by an exact list
                // of files.
                for (const std::string& name : NamesIn(folder.Path())) {
                    EXPECT_FALSE(name.starts_with('.')) << where << ": " << name << " left";
                }
            }
        }
        // The calls that carry the data must each be able to fail the copy.
        for (const char* call : {"open", "read", "write", "fsync", "rename"}) {
            EXPECT_TRUE(reportedCalls.contains(call)) << call << " never reported";
        }
    }
}

// A disk that fails once the new file is in place: the folder cannot be flushed, and in the
// second case no file can be opened any more either, so the old content cannot go back.
class TFailingAfterRename {
public:
    // With everyOpen false, only opening a folder fails after the rename, so ordinary files can
    // still be opened to put the old content back. With true, every open fails from then on.
    explicit TFailingAfterRename(bool everyOpen) : FSaved(SystemCalls())
    {
        Renamed = false;
        EveryOpen = everyOpen;
        SystemCalls().Rename = [](const char* from, const char* to) {
            const int result = RealSystemCalls().Rename(from, to);
            // Only a rename that succeeded arms the failure, and it stays armed, so a second
            // rename that puts the old content back does not switch it off.
            Renamed = Renamed || result == 0;
            return result;
        };
        SystemCalls().Open = [](const char* path, int flags, mode_t mode) {
            if (Renamed && (EveryOpen || (flags & O_DIRECTORY) != 0)) {
                errno = EIO;
                return -1;
            }
            return RealSystemCalls().Open(path, flags, mode);
        };
    }
    ~TFailingAfterRename() { SystemCalls() = FSaved; }

    static inline bool Renamed = false;
    static inline bool EveryOpen = false;

private:
    TSystemCalls FSaved;
};

TEST(WriteFailure, AfterTheRenameTheFileHoldsWhatTheProgramIsToldItHolds)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    const std::string before = "[Index]\r\nInd_Q_0=3\r\n";
    for (const bool oldContentCanGoBack : {true, false}) {
        SCOPED_TRACE(oldContentCanGoBack ? "put back" : "cannot be put back");
        WriteBytes(path, before);
        TIniDocument doc(path);
        bool reported = false;
        {
            // The scope ends before the value is read back: with every open failing, the check
            // itself could not open the file.
            TFailingAfterRename failing(!oldContentCanGoBack);
            try {
                doc.WriteInteger("Index", "Ind_Q_0", 7);
            } catch (const EIniWriteError&) {
                reported = true;
            }
        }
        // A reported failure leaves the old rank; a write that stands is not reported.
        EXPECT_EQ(reported, oldContentCanGoBack);
        // With the old content put back, the error is reported and the rank is 3 again. When that
        // is impossible, the file keeps 7 and the write counts as done, so report and content
        // agree in both cases.
        EXPECT_EQ(doc.ReadInteger("Index", "Ind_Q_0", 0), oldContentCanGoBack ? 3 : 7);
        EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Задача.vrz"});
    }
}

} // namespace
} // namespace vorsinta
