// Writes where the permissions of the file or of its folder say no, and what a write keeps of
// the file's owner, group and mode. Refusals by permissions are seen by a user other than root,
// so these checks run in a child process as the user "nobody".
#include "OtherUser.h"

#include "storage/IniDocument.h"
#include "storage/ProblemStore.h"
#include "storage/StoreError.h"
#include "storage/SystemCalls.h"

#include "testkit/DataFolderAt.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vorsinta {
namespace {

using testkit::GiveToOtherUser;
using testkit::NamesIn;
using testkit::OtherUserId;
using testkit::ReadBytes;
using testkit::RunAsOtherUser;
using testkit::TTempFolder;
using testkit::WriteBytes;

const std::string Before = "[Index]\r\nInd_Q_0=3\r\n";
const std::string After = "[Index]\r\nInd_Q_0=7\r\n";

struct stat StatusOf(const std::filesystem::path& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

// The file, with these permission bits, in a folder of the other user's with these bits.
std::filesystem::path MakeFile(const TTempFolder& folder, mode_t folderMode, mode_t fileMode)
{
    const auto path = folder / "Задача.vrz";
    WriteBytes(path, Before);
    GiveToOtherUser(path);
    GiveToOtherUser(folder.Path());
    ::chmod(path.c_str(), fileMode);
    ::chmod(folder.Path().c_str(), folderMode);
    return path;
}

// Writes the rank the way the matrix does; what went otherwise than expected.
std::string WriteRank(const std::filesystem::path& path, bool expectRefusal)
{
    try {
        TIniDocument(path).WriteInteger("Index", "Ind_Q_0", 7);
    } catch (const EIniWriteError& error) {
        if (!expectRefusal) {
            return std::string("refused: ") + error.what();
        }
        if (error.what() != "Unable to write to " + path.string()) {
            return std::string("another text: ") + error.what();
        }
        return {};
    }
    return expectRefusal ? "the write was not refused" : "";
}

void ExpectRun(const testkit::TOtherUserRun& run)
{
    if (!run.SkipReason.empty()) {
        GTEST_SKIP() << run.SkipReason;
    }
    EXPECT_EQ(run.Problems, "");
}

TEST(Permissions, AFileTheUserMayNotWriteIsRefusedAndKeptAsItIs)
{
    TTempFolder folder;
    const auto path = MakeFile(folder, 0755, 0444);
    ExpectRun(RunAsOtherUser([&] { return WriteRank(path, true); }));
    EXPECT_EQ(ReadBytes(path), Before);
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0444u);
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Задача.vrz"});
}

TEST(Permissions, RootMayWriteAReadOnlyFileAndTheFileStaysReadOnly)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may write a file of mode 0444";
    }
    TTempFolder folder;
    const auto path = MakeFile(folder, 0755, 0444);
    EXPECT_EQ(WriteRank(path, false), "");
    EXPECT_EQ(ReadBytes(path), After);
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0444u);
}

TEST(Permissions, AWriteKeepsTheOwnerTheGroupAndTheModeOfTheFile)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may write a file of another user";
    }
    TTempFolder folder;
    const auto path = MakeFile(folder, 0755, 02640);
    EXPECT_EQ(WriteRank(path, false), "");
    EXPECT_EQ(ReadBytes(path), After);
    const struct stat status = StatusOf(path);
    EXPECT_EQ(status.st_uid, OtherUserId);
    EXPECT_EQ(status.st_gid, OtherUserId);
    EXPECT_EQ(status.st_mode & 07777, 02640u);
}

TEST(Permissions, AUserWhoMayNotKeepTheGroupStillWrites)
{
    TTempFolder folder;
    const auto path = MakeFile(folder, 0755, 0664);
    // A group of which the other user is no member: the new file cannot have it.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), OtherUserId, 0), 0);
    }
    ExpectRun(RunAsOtherUser([&] { return WriteRank(path, false); }));
    EXPECT_EQ(ReadBytes(path), After);
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0664u);
}

TEST(Permissions, AFolderThatTakesNoNewFileHasAWritableFileRewrittenInPlace)
{
    TTempFolder folder;
    const auto path = MakeFile(folder, 0555, 0666);
    const ino_t inode = StatusOf(path).st_ino;
    ExpectRun(RunAsOtherUser([&] {
        std::string problems = WriteRank(path, false);
        // Shorter content than before: nothing of the old is left at the end.
        TIniDocument(path).EraseSection("Index");
        TIniDocument(path).WriteString("S", "k", "1");
        return problems;
    }));
    ::chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(ReadBytes(path), "[S]\r\nk=1\r\n");
    EXPECT_EQ(StatusOf(path).st_ino, inode) << "rewritten in place, not replaced";
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Задача.vrz"});
}

// Fails the first truncation of a file: the new bytes are written, the rest not cut off.
int FailFirstTruncation(int fd, off_t length)
{
    static bool failed = false;
    if (!failed) {
        failed = true;
        errno = ENOSPC;
        return -1;
    }
    return RealSystemCalls().Ftruncate(fd, length);
}

TEST(Permissions, ARewriteInPlaceThatFailsPutsTheOldContentBack)
{
    TTempFolder folder;
    const auto path = MakeFile(folder, 0555, 0666);
    ExpectRun(RunAsOtherUser([&] {
        SystemCalls().Ftruncate = &FailFirstTruncation; // in the child process only
        try {
            TIniDocument(path).EraseSection("Index"); // shorter: the truncation matters
        } catch (const EIniWriteError&) {
            return std::string();
        }
        return std::string("the failed rewrite was not reported");
    }));
    ::chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(ReadBytes(path), Before);
}

TEST(Permissions, AFolderThatTakesNoNewFileRefusesAFileOfTwoNamesOrOneNotWritable)
{
    struct TCase {
        std::string Name;
        mode_t FileMode;
        bool SecondName;
    };
    for (const TCase& c :
         {TCase{"read_only_file", 0444, false}, TCase{"file_with_a_second_name", 0666, true}}) {
        SCOPED_TRACE(c.Name);
        TTempFolder folder;
        TTempFolder elsewhere;
        const auto path = MakeFile(folder, 0755, c.FileMode);
        if (c.SecondName) {
            // Another name, outside the data folder, would see a rewrite in place.
            std::filesystem::create_hard_link(path, elsewhere / "copy.vrz");
        }
        ::chmod(folder.Path().c_str(), 0555);
        ExpectRun(RunAsOtherUser([&] { return WriteRank(path, true); }));
        ::chmod(folder.Path().c_str(), 0755);
        EXPECT_EQ(ReadBytes(path), Before);
        EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Задача.vrz"});
    }
}

// "Добавить по шаблону" over a problem that exists replaces it as every save does: not where
// the user may not write it, and keeping its owner, group and mode where the user may.
TEST(Permissions, AProblemMadeFromATemplateOverAnotherFollowsTheRulesOfEverySave)
{
    const std::string templateBytes = "[Alt]\r\nCount=0\r\n";
    struct TCase {
        std::string Name;
        mode_t Mode;
        bool AsOtherUser;
    };
    for (const TCase& c : {TCase{"read_only_problem", 0444, true},
                           TCase{"another_owners_private_problem", 0600, false}}) {
        SCOPED_TRACE(c.Name);
        TTempFolder folder;
        const testkit::TDataFolderAt dataFolder(folder.Path());
        const auto problem = MakeFile(folder, 0755, c.Mode);
        const auto templateFile = folder / "Шаблон Задача.vrt";
        WriteBytes(templateFile, templateBytes);
        GiveToOtherUser(templateFile);
        if (c.AsOtherUser) {
            ExpectRun(RunAsOtherUser([] {
                try {
                    CreateProblemFromTemplate("Шаблон Задача");
                } catch (const EStoreError& error) {
                    return error.code().value() == EACCES ? std::string()
                                                          : std::string("refused: ") + error.what();
                }
                return std::string("the problem was replaced");
            }));
            EXPECT_EQ(ReadBytes(problem), Before);
        } else {
            if (::geteuid() != 0) {
                GTEST_SKIP() << "only root may write a file of another user";
            }
            CreateProblemFromTemplate("Шаблон Задача");
            EXPECT_EQ(ReadBytes(problem), templateBytes);
        }
        const struct stat status = StatusOf(problem);
        EXPECT_EQ(status.st_uid, OtherUserId);
        EXPECT_EQ(status.st_gid, OtherUserId);
        EXPECT_EQ(status.st_mode & 07777, c.Mode);
        EXPECT_EQ(NamesIn(folder.Path()),
                  (std::vector<std::string>{"Задача.vrz", "Шаблон Задача.vrt"}));
    }
}

} // namespace
} // namespace vorsinta
