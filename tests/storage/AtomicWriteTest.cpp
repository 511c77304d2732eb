#include "storage/AtomicFile.h"
#include "storage/IniDocument.h"
#include "storage/SystemCalls.h"

#include "testkit/SystemCallCounter.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vorsinta {
namespace {

using testkit::NamesIn;
using testkit::ReadBytes;
using testkit::TSystemCallCounter;
using testkit::TTempFolder;
using testkit::WriteBytes;

mode_t PermissionsOf(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
}

// The writes of saving a list and rebuilding judgements, as later operations make them.
void SaveSomething(TIniDocument& doc)
{
    doc.EraseSection("Alt");
    doc.WriteString("Alt", "A_0", "Дом");
    doc.WriteString("Alt", "A_1", "Дача");
    doc.WriteInteger("Alt", "Count", 2);
    doc.EraseSection("QualM");
    doc.WriteInteger("QualM", "A_0*A_1&Q_0", 1);
    doc.WriteString("Alt", "A_1", "Квартира"); // a key written twice in one operation
}

const std::string OriginalFile = "; kept\r\n[Alt]\r\nA_0=x\r\nA_5=old\r\n\r\n[QualM]\r\nq=1\r\n";

// --- Batches ----------------------------------------------------------------------------

TEST(WriteBatch, GathersTheWritesIntoOneReplacementThatReadsAsTheSingleWrites)
{
    TTempFolder folder;
    WriteBytes(folder / "single.vrz", OriginalFile);
    WriteBytes(folder / "batch.vrz", OriginalFile);
    TIniDocument single(folder / "single.vrz");
    SaveSomething(single);

    TIniDocument doc(folder / "batch.vrz");
    TSystemCallCounter calls;
    {
        TIniDocument::TWriteBatch batch(doc);
        SaveSomething(doc);
        EXPECT_EQ(doc.ReadString("Alt", "A_1", ""), "Квартира"); // reads see the batch
        EXPECT_EQ(doc.ReadString("Alt", "A_5", "gone"), "gone");
        EXPECT_EQ(ReadBytes(folder / "batch.vrz"), OriginalFile); // the file does not yet
        batch.Commit();
    }
    EXPECT_EQ(TSystemCallCounter::Renames, 1);
    EXPECT_EQ(ReadBytes(folder / "batch.vrz"), ReadBytes(folder / "single.vrz"));
}

TEST(WriteBatch, DroppedWithoutCommitLeavesTheFileAsItWas)
{
    TTempFolder folder;
    WriteBytes(folder / "p.vrz", OriginalFile);
    TIniDocument doc(folder / "p.vrz");
    try {
        TIniDocument::TWriteBatch batch(doc);
        SaveSomething(doc);
        throw std::runtime_error("the operation stops");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadBytes(folder / "p.vrz"), OriginalFile);
    EXPECT_EQ(doc.ReadString("Alt", "A_5", ""), "old"); // the document reads the file again
    doc.WriteString("Alt", "A_0", "y");                 // and writes it straight away
    EXPECT_EQ(ReadBytes(folder / "p.vrz"),
              "; kept\r\n[Alt]\r\nA_0=y\r\nA_5=old\r\n\r\n[QualM]\r\nq=1\r\n");
}

TEST(WriteBatch, InnerBatchesHandTheirWritesOnAndADroppedOneDropsTheWholeOperation)
{
    TTempFolder folder;
    TIniDocument doc(folder / "p.vrz");
    {
        TIniDocument::TWriteBatch outer(doc);
        doc.WriteString("S", "outer", "1");
        {
            TIniDocument::TWriteBatch kept(doc);
            doc.WriteString("S", "kept", "2");
            kept.Commit();
        }
        EXPECT_FALSE(std::filesystem::exists(folder / "p.vrz")); // only the outermost writes
        outer.Commit();
    }
    EXPECT_EQ(ReadBytes(folder / "p.vrz"), "[S]\r\nouter=1\r\nkept=2\r\n");
    {
        TIniDocument::TWriteBatch outer(doc);
        doc.WriteString("S", "outer", "changed");
        {
            TIniDocument::TWriteBatch dropped(doc);
            doc.WriteString("S", "dropped", "3");
        }
        outer.Commit();
    }
    EXPECT_EQ(ReadBytes(folder / "p.vrz"), "[S]\r\nouter=1\r\nkept=2\r\n");
}

// A result that every read sees as the file holds it writes nothing, however its text differs:
// sections and keys in another order, spacing, comments and later sections of a name.
TEST(WriteBatch, ThatChangesNothingDoesNotTouchTheFile)
{
    const std::string original =
        "; note\r\n[S]\r\nk = v\r\nj=1\r\n\r\n[T]\r\nx=2\r\n[s]\r\nk=dead\r\n";
    TTempFolder folder;
    WriteBytes(folder / "p.vrz", original);
    TIniDocument doc(folder / "p.vrz");
    TSystemCallCounter calls;
    {
        TIniDocument::TWriteBatch batch(doc);
        doc.WriteString("S", "k", "other");
        doc.WriteString("S", "k", "v");
        doc.EraseSection("Missing");
        batch.Commit();
    }
    {
        TIniDocument::TWriteBatch batch(doc);
        doc.EraseSection("S"); // and written anew at the end, its keys the other way round
        doc.WriteString("S", "j", "1");
        doc.WriteString("S", "k", "v");
        batch.Commit();
    }
    doc.ReplaceSection("T", {{"x", "2"}});
    EXPECT_EQ(TSystemCallCounter::Renames, 0);
    EXPECT_EQ(ReadBytes(folder / "p.vrz"), original);

    // What differs in one value, one key more or one less, is written.
    const std::vector<std::vector<std::pair<std::string, std::string>>> changes = {
        {{"k", "v"}, {"j", "2"}}, {{"k", "v"}, {"j", "1"}, {"i", ""}}, {{"k", "v"}}};
    for (const auto& entries : changes) {
        WriteBytes(folder / "p.vrz", original);
        doc.ReplaceSection("S", entries);
        EXPECT_NE(ReadBytes(folder / "p.vrz"), original) << entries.size() << " entries";
    }
}

TEST(WriteBatch, CommitThatFailsThrowsTheWriteError)
{
    TTempFolder folder;
    const auto path = folder / "none" / "p.vrz";
    TIniDocument doc(path);
    TIniDocument::TWriteBatch batch(doc);
    doc.WriteString("S", "k", "v"); // gathered: nothing is tried yet
    try {
        batch.Commit();
        ADD_FAILURE() << "the commit did not fail";
    } catch (const EIniWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
    }
}

// An operation that reads what it rewrites must not act on defaults from a file it could not
// read: the batch reads the file when it begins and fails there.
TEST(WriteBatch, ThatCannotReadTheFileFailsWhenItBegins)
{
    TTempFolder folder;
    std::filesystem::create_directory(folder / "p.vrz");
    TIniDocument doc(folder / "p.vrz");
    EXPECT_THROW(TIniDocument::TWriteBatch batch(doc), EIniWriteError);

    // The document is not left inside a batch: a later write goes on to the disk at once.
    std::filesystem::remove(folder / "p.vrz");
    doc.WriteString("S", "k", "v");
    EXPECT_EQ(ReadBytes(folder / "p.vrz"), "[S]\r\nk=v\r\n");
}

// --- The replacement on the disk --------------------------------------------------------

TEST(Replacement, KeepsThePermissionBitsAndGivesANewFileTheUsualOnes)
{
    TTempFolder folder;
    WriteBytes(folder / "p.vrz", "[S]\r\n");
    std::filesystem::permissions(folder / "p.vrz", std::filesystem::perms(0640));
    TIniDocument(folder / "p.vrz").WriteString("S", "k", "v");
    EXPECT_EQ(PermissionsOf(folder / "p.vrz"), 0640u);

    const mode_t mask = ::umask(022);
    TIniDocument(folder / "new.vrz").WriteString("S", "k", "v");
    ::umask(mask);
    EXPECT_EQ(PermissionsOf(folder / "new.vrz"), 0644u);
}

// A temporary file as a write killed after creating it leaves it: its descriptor closed, so
// its lock is gone.
std::filesystem::path LeaveTemporaryFile(const std::filesystem::path& path, std::string_view bytes)
{
    const TTemporaryFile temporary = CreateTemporaryFile(path, 0600);
    EXPECT_EQ(::write(temporary.Fd, bytes.data(), bytes.size()),
              static_cast<ssize_t>(bytes.size()));
    ::close(temporary.Fd);
    return temporary.Path;
}

TEST(Replacement, LeavesNoTemporaryFileAndClearsOnlyWhatKilledWritesLeft)
{
    TTempFolder folder;
    TIniDocument doc(folder / "p.vrz");
    doc.WriteString("S", "k", "1");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"p.vrz"});

    LeaveTemporaryFile(folder / "p.vrz", "[S]\r\nk=torn");
    LeaveTemporaryFile(folder / "p.vrz", "[S]\r\nk=torn too");
    // A write still running holds its file; files of the user's that merely look alike stay.
    const TTemporaryFile running = CreateTemporaryFile(folder / "p.vrz", 0600);
    for (const char* name : {".p.vrz.tmp", ".p.vrz~notes.tmp", ".p.vrz~12345678.tmp.bak"}) {
        WriteBytes(folder / name, "mine");
    }
    EXPECT_EQ(doc.ReadString("S", "k", ""), "1"); // a left-over is never read
    doc.WriteString("S", "k", "2");
    std::vector<std::string> kept{".p.vrz.tmp", ".p.vrz~12345678.tmp.bak", ".p.vrz~notes.tmp",
                                  running.Path.filename().string(), "p.vrz"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(NamesIn(folder.Path()), kept);
    EXPECT_EQ(ReadBytes(folder / "p.vrz"), "[S]\r\nk=2\r\n");
    ::close(running.Fd);
}

TEST(Replacement, TemporaryNamesAreHiddenFromListingsFitTheFileSystemAndAreNeverShared)
{
    TTempFolder folder;
    std::string longName(130, 'a');
    for (int i = 0; i < 60; ++i) {
        longName += "я";
    }
    longName += ".vrz"; // 254 bytes: a temporary name made by adding to it would pass 255
    for (const std::string& name : {std::string("Задача.vrz"), std::string("t.vrt"), longName}) {
        SCOPED_TRACE(name);
        const TTemporaryFile first = CreateTemporaryFile(folder / name, 0600);
        const TTemporaryFile second = CreateTemporaryFile(folder / name, 0600);
        for (const TTemporaryFile* temporary : {&first, &second}) {
            const std::string temporaryName = temporary->Path.filename().string();
            EXPECT_EQ(temporary->Path.parent_path(), folder.Path());
            EXPECT_TRUE(temporaryName.starts_with('.') && temporaryName.ends_with(".tmp"))
                << temporaryName;
            EXPECT_LE(temporaryName.size(), 255u);
            EXPECT_TRUE(IsTemporaryFileOf(folder / name, temporaryName));
            // The temporary file of a rewrite of a temporary file counts as one of the file's.
            const TTemporaryFile nested = CreateTemporaryFile(temporary->Path, 0600);
            EXPECT_TRUE(IsTemporaryFileOf(folder / name, nested.Path.filename().string()))
                << nested.Path;
            ::close(nested.Fd);
            ::close(temporary->Fd);
        }
        EXPECT_NE(first.Path, second.Path);
    }
    // Two long names alike in their first 200 bytes do not take each other's temporary files.
    const TTemporaryFile other = CreateTemporaryFile(folder / (longName + "x"), 0600);
    EXPECT_FALSE(IsTemporaryFileOf(folder / longName, other.Path.filename().string()));
    ::close(other.Fd);
}

TEST(Replacement, WritesThroughALinkIntoTheFileItNames)
{
    TTempFolder folder;
    WriteBytes(folder / "real.vrz", "[S]\r\nk=1\r\n");
    std::filesystem::create_symlink(folder / "real.vrz", folder / "link.vrz");
    TIniDocument(folder / "link.vrz").WriteString("S", "k", "2");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.vrz"));
    EXPECT_EQ(ReadBytes(folder / "real.vrz"), "[S]\r\nk=2\r\n");
}

TEST(Replacement, ReadsThroughAnyLinkButWritesOnlyIntoFilesOfTheLinksFolder)
{
    TTempFolder folder;
    TTempFolder outside;
    WriteBytes(outside / "passwd", "[S]\r\nk=1\r\n");
    std::filesystem::create_directory(folder / "sub");
    WriteBytes(folder / "sub" / "real.vrz", "[S]\r\nk=1\r\n");
    std::filesystem::create_symlink(outside / "passwd", folder / "Пароли.vrz");
    std::filesystem::create_symlink("Пароли.vrz", folder / "chain.vrz"); // leads out in two steps
    std::filesystem::create_symlink("sub/real.vrz", folder / "inside.vrz");

    for (const char* name : {"Пароли.vrz", "chain.vrz"}) {
        SCOPED_TRACE(name);
        TIniDocument doc(folder / name);
        EXPECT_EQ(doc.ReadString("S", "k", ""), "1");
        try {
            doc.WriteString("Alt", "A_0", "x");
            ADD_FAILURE() << "a write through a link out of the folder went through";
        } catch (const EIniWriteError& error) {
            // The box names the file the link leads to, so the user sees why.
            EXPECT_EQ(std::string(error.what()),
                      "Unable to write to " + (outside / "passwd").string());
        }
        EXPECT_EQ(ReadBytes(outside / "passwd"), "[S]\r\nk=1\r\n");
        EXPECT_TRUE(std::filesystem::is_symlink(folder / name));
    }
    EXPECT_EQ(NamesIn(outside.Path()), std::vector<std::string>{"passwd"});

    TIniDocument(folder / "inside.vrz").WriteString("S", "k", "2");
    EXPECT_EQ(ReadBytes(folder / "sub" / "real.vrz"), "[S]\r\nk=2\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "inside.vrz"));
}

} // namespace
} // namespace vorsinta
