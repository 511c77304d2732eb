/*
 * Checks how the store turns the names of problems and templates into files of the data folder,
 * and how it lists, creates, renames, copies and deletes them. The fixture points the global
 * DataFolder at DAT inside a fresh temporary folder, and the tests then call the store by name and
 * look at the names and bytes on disk. The folder itself is not made by the fixture, so tests that
 * write files call EnsureDataFolder first. The global paths and the table of system calls are
 * shared with the store, so they are reset after each test.
 */
#include "storage/ProblemStore.h"
#include "storage/AtomicFile.h"
#include "storage/ComUnit.h"
#include "storage/FileCopy.h"
#include "storage/IniDocument.h"
#include "storage/SystemCalls.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vorsinta {
namespace {

namespace fs = std::filesystem;
using testkit::NamesIn;
using testkit::ReadBytes;
using testkit::TTempFolder;
using testkit::WriteBytes;

// A data folder DAT in a fresh folder, as the program sets it at start-up.
class ProblemStoreTest : public ::testing::Test {
protected:
    void SetUp() override { SetStartFolder(FFolder.Path()); }
    void TearDown() override
    {
        // Runs after a failed test as well, so a replaced system call or a folder that no longer
        // exists does not reach the next test.
        SystemCalls() = RealSystemCalls();
        DataFolder.clear();
        CurrentProblemPath.clear();
    }

    // Takes the file name with its extension and bypasses the store's own path functions, so that
    // what they do can be checked against it.
    fs::path InData(const std::string& fileName) const { return DataFolder / fileName; }

    TTempFolder FFolder;
};

TEST_F(ProblemStoreTest, PathsAreTheNameWithItsExtensionInTheDataFolder)
{
    EXPECT_EQ(ProblemFilePath("Дом"), FFolder / "DAT" / "Дом.vrz");
    EXPECT_EQ(TemplateFilePath("Шаблон Дом"), FFolder / "DAT" / "Шаблон Дом.vrt");
    // An empty name is not refused: it leads to the file that has nothing but the extension, and
    // the listing shows that file as an empty name.
    EXPECT_EQ(ProblemFilePath(""), FFolder / "DAT" / ".vrz");
}

TEST_F(ProblemStoreTest, ListingCreatesAMissingFolderAndGivesNothing)
{
    // The first listing makes the folder, the one of the templates finds it there.
    EXPECT_TRUE(ListProblemNames().empty());
    EXPECT_TRUE(fs::is_directory(DataFolder));
    EXPECT_TRUE(ListTemplateNames().empty());
}

TEST_F(ProblemStoreTest, PlainFileInThePlaceOfTheFolderGivesEmptyLists)
{
    // No folder can be made where a file stands. Listing takes that as having no names and leaves
    // the file alone, without an error.
    WriteBytes(DataFolder, "not a folder");
    EXPECT_TRUE(ListProblemNames().empty());
    EXPECT_TRUE(ListTemplateNames().empty());
    EXPECT_EQ(ReadBytes(DataFolder), "not a folder");
}

TEST_F(ProblemStoreTest, FolderThatCannotBeCreatedIsAnError)
{
    // Only this one call is replaced. The errno set here must come out as the code of the error,
    // and the message must name the folder.
    SystemCalls().MakeFolder = [](const char*, mode_t) {
        errno = EACCES;
        return -1;
    };
    try {
        EnsureDataFolder();
        FAIL() << "no error";
    } catch (const EStoreError& error) {
        EXPECT_NE(std::string(error.what()).find(DataFolder.string()), std::string::npos);
        EXPECT_EQ(error.code().value(), EACCES);
    }
}

TEST_F(ProblemStoreTest, ListsNamesSortedCutAtTheFirstExtension)
{
    EnsureDataFolder();
    // The extension must end the name in just this case, so "A.VRZ", "b.vrz.txt" and the temporary
    // ".Дом.vrz.tmp" are left out. What is shown ends at the first extension of the kind listed:
    // "a.vrz.vrz" gives "a", while "c.vrt.vrz" keeps its "c.vrt" among the problems.
    for (const char* name : {"Сад.vrz", "Дом.vrz", "a.vrz.vrz", "A.VRZ", "b.vrz.txt", ".vrz",
                             "Шаблон Дом.vrt", "Мой шаблон.vrt", ".Дом.vrz.tmp", "c.vrt.vrz"}) {
        WriteBytes(InData(name), "");
    }
    // A folder whose name has the extension is listed like a file, as "x".
    fs::create_directory(InData("x.vrz"));
    EXPECT_EQ(ListProblemNames(), (std::vector<std::string>{"", "a", "c.vrt", "x", "Дом", "Сад"}));
    EXPECT_EQ(ListTemplateNames(), (std::vector<std::string>{"Мой шаблон", "Шаблон Дом"}));
}

TEST_F(ProblemStoreTest, CreatesAnEmptyProblemButNeverOverAnExistingOne)
{
    EnsureDataFolder();
    EXPECT_TRUE(CreateProblemFile("Дом"));
    EXPECT_EQ(ReadBytes(InData("Дом.vrz")), "");
    WriteBytes(InData("Дом.vrz"), "[Alt]\r\nCount=2\r\n");
    // A taken name is answered with false, and the bytes written in between must still be there.
    EXPECT_FALSE(CreateProblemFile("Дом"));
    EXPECT_EQ(ReadBytes(InData("Дом.vrz")), "[Alt]\r\nCount=2\r\n");
    fs::remove_all(DataFolder);
    EXPECT_FALSE(CreateProblemFile("Сад")); // the folder is gone: reported by the result
    EXPECT_FALSE(fs::exists(DataFolder));
}

TEST_F(ProblemStoreTest, RenameMovesWithoutEverReplacing)
{
    EnsureDataFolder();
    WriteBytes(InData("Дом.vrz"), "дом");
    WriteBytes(InData("Сад.vrz"), "сад");
    EXPECT_FALSE(RenameProblemFile("Дом", "Сад"));
    // A missing source is a plain false too, and no file of the new name appears.
    EXPECT_FALSE(RenameProblemFile("Лес", "Луг"));
    EXPECT_EQ(ReadBytes(InData("Дом.vrz")), "дом");
    EXPECT_EQ(ReadBytes(InData("Сад.vrz")), "сад");
    EXPECT_FALSE(fs::exists(InData("Луг.vrz")));

    EXPECT_TRUE(RenameProblemFile("Дом", "Дом"));
    // Names that differ only in case are two names, so this is a real move. The check that the old
    // one is gone needs a file system that tells case apart.
    EXPECT_TRUE(RenameProblemFile("Дом", "дом"));
    EXPECT_EQ(ReadBytes(InData("дом.vrz")), "дом");
    EXPECT_FALSE(fs::exists(InData("Дом.vrz")));

    WriteBytes(InData("Шаблон Дом.vrt"), "1");
    WriteBytes(InData("Шаблон Сад.vrt"), "2");
    EXPECT_FALSE(RenameTemplateFile("Шаблон Дом", "Шаблон Сад"));
    EXPECT_EQ(ReadBytes(InData("Шаблон Сад.vrt")), "2");
    EXPECT_TRUE(RenameTemplateFile("Шаблон Дом", "Дачный"));
    EXPECT_EQ(ReadBytes(InData("Дачный.vrt")), "1");
}

// "Привет" and "Шаблон Дом" in code page 1251 bytes, as copied from an old system.
const std::string OldProblemFile = "\xCF\xF0\xE8\xE2\xE5\xF2.vrz";
// A hex escape runs on as long as hex digits follow; the dots, the space and the backslashes end
// each one here. Text beginning with a letter from a to f right after a byte would be swallowed.
const std::string OldTemplateFile = "\xD8\xE0\xE1\xEB\xEE\xED \xC4\xEE\xEC.vrt";

TEST_F(ProblemStoreTest, NamesInCodePage1251AreShownDecodedAndWorkOnTheFilesOwnBytes)
{
    EnsureDataFolder();
    WriteBytes(InData(OldProblemFile), "[Alt]\r\nCount=2\r\n");
    WriteBytes(InData(OldTemplateFile), "[Alt]\r\nCount=3\r\n");
    WriteBytes(InData("\x98.vrz"), ""); // no character of code page 1251: left out
    EXPECT_EQ(ListProblemNames(), std::vector<std::string>{"Привет"});
    EXPECT_EQ(ListTemplateNames(), std::vector<std::string>{"Шаблон Дом"});
    // The name is in UTF-8, yet the path has the bytes the file really has on disk. The message of
    // an error, in contrast, shows the decoded name.
    EXPECT_EQ(ProblemFilePath("Привет"), InData(OldProblemFile));
    EXPECT_EQ(std::string(EIniWriteError(ProblemFilePath("Привет")).what()),
              "Unable to write to " + InData("Привет.vrz").string());
    EXPECT_TRUE(ProblemExists("Привет"));
    // The name is taken although no file has its UTF-8 bytes; otherwise two files would share one
    // row.
    EXPECT_FALSE(CreateProblemFile("Привет"));
    EXPECT_EQ(ProblemNameOfFile(InData(OldProblemFile)), "Привет"); // as a report names it
    EXPECT_EQ(ProblemNameOfFile(InData("Дом.vrz.vrz")), "Дом");

    // A rename to the name the row shows touches nothing.
    EXPECT_TRUE(RenameProblemFile("Привет", "Привет"));
    EXPECT_TRUE(RenameTemplateFile("Шаблон Дом", "Шаблон Дом"));
    // The bytes of the names are compared, so a silent change to UTF-8 would show. The file that
    // is not listed stays in the folder as well.
    EXPECT_EQ(NamesIn(DataFolder),
              (std::vector<std::string>{"\x98.vrz", OldProblemFile, OldTemplateFile}));

    // A problem made from the template replaces nothing of the old system's names.
    CreateProblemFromTemplate("Шаблон Дом");
    EXPECT_EQ(ReadBytes(InData("Дом.vrz")), "[Alt]\r\nCount=3\r\n");

    // The file is found by its old bytes, and the new name is written in UTF-8.
    EXPECT_TRUE(RenameProblemFile("Привет", "Пока"));
    EXPECT_EQ(ReadBytes(InData("Пока.vrz")), "[Alt]\r\nCount=2\r\n");
    EXPECT_TRUE(RenameProblemFile("Пока", "Привет")); // back, now in UTF-8
    EXPECT_EQ(ReadBytes(InData("Привет.vrz")), "[Alt]\r\nCount=2\r\n");
    DeleteTemplateFile("Шаблон Дом");
    EXPECT_EQ(NamesIn(DataFolder), (std::vector<std::string>{"\x98.vrz", "Дом.vrz", "Привет.vrz"}));
}

TEST_F(ProblemStoreTest, ANameInBothEncodingsIsOneRowThatStandsForTheUtf8File)
{
    EnsureDataFolder();
    WriteBytes(InData(OldProblemFile), "old");
    WriteBytes(InData("Привет.vrz"), "new");
    EXPECT_EQ(ListProblemNames(), std::vector<std::string>{"Привет"});
    // With both files present the name means the UTF-8 one, so only that is deleted. The older
    // file then appears under the same name.
    DeleteProblemFile("Привет");
    EXPECT_EQ(NamesIn(DataFolder), std::vector<std::string>{OldProblemFile});
    EXPECT_EQ(ListProblemNames(), std::vector<std::string>{"Привет"});
}

TEST_F(ProblemStoreTest, RenamingOrDeletingRemovesWhatKilledWritesOfTheFileLeft)
{
    EnsureDataFolder();
    const auto leaveTemporaryFile = [](const fs::path& path) {
        ::close(CreateTemporaryFile(path, 0600).Fd); // as a kill leaves it: unlocked
    };
    WriteBytes(InData("Дом.vrz"), "дом");
    // The leftover counts among the names in the folder, so a single name after the rename proves
    // that it went too.
    leaveTemporaryFile(InData("Дом.vrz"));
    EXPECT_TRUE(RenameProblemFile("Дом", "Сад"));
    EXPECT_EQ(NamesIn(DataFolder), std::vector<std::string>{"Сад.vrz"});
    leaveTemporaryFile(InData("Сад.vrz"));
    DeleteProblemFile("Сад");
    EXPECT_TRUE(NamesIn(DataFolder).empty());
}

TEST_F(ProblemStoreTest, DeletingAMissingFileIsAnErrorWithItsPath)
{
    EnsureDataFolder();
    WriteBytes(InData("Дом.vrz"), "");
    // A template of the same name as the problem: each deletion may touch only the file with its
    // own extension.
    WriteBytes(InData("Дом.vrt"), "");
    DeleteProblemFile("Дом");
    EXPECT_FALSE(fs::exists(InData("Дом.vrz")));
    EXPECT_TRUE(fs::exists(InData("Дом.vrt")));
    DeleteTemplateFile("Дом");
    EXPECT_FALSE(fs::exists(InData("Дом.vrt")));
    try {
        // The file went with the first call, so this one must report ENOENT along with the path.
        DeleteProblemFile("Дом");
        FAIL() << "no error";
    } catch (const EStoreError& error) {
        EXPECT_NE(std::string(error.what()).find(InData("Дом.vrz").string()), std::string::npos);
        EXPECT_EQ(error.code().value(), ENOENT);
    }
}

// Two alternatives and two criteria, with judgements in [QualM] and ranks in [Index]. The template
// tests below check which of these sections are carried over.
const std::string HouseFile = "[Alt]\r\nA_0=Кирпичный\r\nA_1=Деревянный\r\nCount=2\r\n"
                              "[Qual]\r\nQ_0=Цена\r\nQ_1=Место\r\nCount=2\r\n"
                              "[QualM]\r\nQ_0*Q_1=3\r\nA_0*A_1&Q_0=1\r\nA_0*A_1&Q_1=1\r\n"
                              "[Index]\r\nInd_Q_0=1\r\nInd_A_0*0=2\r\n";

TEST_F(ProblemStoreTest, TemplateOfAProblemHasItsCriteriaAndRanksAndThreeAlternatives)
{
    EnsureDataFolder();
    WriteBytes(InData("Дом.vrz"), HouseFile);
    EXPECT_FALSE(TemplateExists("Шаблон Дом"));
    SaveProblemAsTemplate("Дом");
    EXPECT_TRUE(TemplateExists("Шаблон Дом"));

    TIniDocument made(InData("Шаблон Дом.vrt"));
    EXPECT_EQ(made.ReadString("Alt", "A_0", ""), "Первый вариант");
    EXPECT_EQ(made.ReadString("Alt", "A_1", ""), "Второй вариант");
    EXPECT_EQ(made.ReadString("Alt", "A_2", ""), "Третий вариант");
    EXPECT_EQ(made.ReadInteger("Alt", "Count", 0), 3);
    EXPECT_EQ(made.ReadString("Qual", "Q_1", ""), "Место");
    EXPECT_EQ(made.ReadInteger("Index", "Ind_A_0*0", 0), 2);
    // The judgements are not carried over, so the read falls back to its default, while the rank
    // checked above survives.
    EXPECT_EQ(made.ReadString("QualM", "Q_0*Q_1", "none"), "none");
    const std::string text = ReadBytes(InData("Шаблон Дом.vrt"));
    // The order of the sections is compared by position. The reads above have shown that [Alt] is
    // there, so its position is a real one.
    EXPECT_GT(text.find("[Alt]"), text.find("[Index]")); // rewritten, so it comes last
    EXPECT_EQ(ReadBytes(InData("Дом.vrz")), HouseFile);

    // Saved again over the template that exists: replaced, and nothing else is left.
    WriteBytes(InData("Дом.vrz"), "[Qual]\r\nCount=5\r\n");
    SaveProblemAsTemplate("Дом");
    // The document was opened before the second save and still gives the new value, so it reads
    // what the file holds now.
    EXPECT_EQ(made.ReadInteger("Qual", "Count", 0), 5);
    EXPECT_EQ(NamesIn(DataFolder), (std::vector<std::string>{"Дом.vrz", "Шаблон Дом.vrt"}));
}

TEST_F(ProblemStoreTest, TemplateOfAMissingProblemIsAnErrorAndMakesNothing)
{
    EnsureDataFolder();
    EXPECT_THROW(SaveProblemAsTemplate("Нет"), EStoreError);
    // Neither an empty template nor a temporary file may be left by the failed call.
    EXPECT_TRUE(fs::is_empty(DataFolder));
}

TEST_F(ProblemStoreTest, ProblemFromATemplateLosesTheFirstPrefix)
{
    EnsureDataFolder();
    struct TCase {
        std::string Template;
        std::string Problem;
    };
    // Only the first "Шаблон " is dropped, wherever it stands: "X Шаблон Y" gives "X Y", and
    // "Шаблон Шаблон Z" keeps its second one. "Мой шаблон" has no such prefix, as the case counts,
    // and keeps its whole name.
    for (const TCase& c : {TCase{"Шаблон Дом", "Дом"}, TCase{"Мой шаблон", "Мой шаблон"},
                           TCase{"X Шаблон Y", "X Y"}, TCase{"Шаблон Шаблон Z", "Шаблон Z"}}) {
        // The template's name is added to the content, so each copy can be told from the others
        // and must match byte for byte.
        WriteBytes(InData(c.Template + ".vrt"), HouseFile + c.Template);
        EXPECT_EQ(ProblemNameForTemplate(c.Template), c.Problem);
        CreateProblemFromTemplate(c.Template);
        EXPECT_EQ(ReadBytes(InData(c.Problem + ".vrz")), HouseFile + c.Template) << c.Template;
    }
    EXPECT_EQ(TemplateNameForProblem("Дом"), "Шаблон Дом");
}

TEST_F(ProblemStoreTest, ProblemFromATemplateHasTheTemplatesTimeToTwoSeconds)
{
    EnsureDataFolder();
    WriteBytes(InData("Шаблон Дом.vrt"), HouseFile);
    // 2020-06-15 12:34:57.7 UTC: an odd second with a fraction.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1592224497, 700000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, InData("Шаблон Дом.vrt").c_str(), times, 0), 0);
    CreateProblemFromTemplate("Шаблон Дом");
    struct stat status {};
    ASSERT_EQ(::stat(InData("Дом.vrz").c_str(), &status), 0);
    // The time is rounded down to an even second: 1592224497.7 becomes 1592224496 with no
    // fraction.
    EXPECT_EQ(status.st_mtim.tv_sec, 1592224496);
    EXPECT_EQ(status.st_mtim.tv_nsec, 0);
    EXPECT_TRUE(ProblemExists("Дом"));
}

// Every file and folder under a folder, with the bytes of the files.
std::map<std::string, std::string> TreeOf(const fs::path& folder)
{
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string relative = fs::relative(entry.path(), folder).string();
        // Folders get a fixed mark in place of bytes, so that one made or removed shows in the
        // comparison as well.
        tree[relative] = entry.is_regular_file() ? ReadBytes(entry.path()) : "<folder>";
    }
    return tree;
}

TEST_F(ProblemStoreTest, HostileNamesAreRefusedAndNothingOutsideTheFolderChanges)
{
    EnsureDataFolder();
    WriteBytes(InData("Дом.vrz"), HouseFile);
    WriteBytes(InData("Шаблон Дом.vrt"), HouseFile);
    // These lie where "../Сосед" and "../sub/x" would lead from the data folder, once the
    // extension is added. A name that got through would change or delete them, or copy them.
    WriteBytes(FFolder / "Сосед.vrz", "сосед");
    WriteBytes(FFolder / "Сосед.vrt", "сосед");
    WriteBytes(FFolder / ".vrz", "точка");
    fs::create_directory(FFolder / "sub");
    WriteBytes(FFolder / "sub" / "x.vrz", "x");
    const std::map<std::string, std::string> before = TreeOf(FFolder.Path());

    // The name with a zero byte is given its length, since a plain literal would end at the zero
    // and leave a harmless "a".
    const std::vector<std::string> hostile = {
        "/",        "../Сосед", "..",        ".",        "sub/x",
        "../sub/x", "\\",       "..\\Сосед", "a/b",      std::string("a\0b", 3),
        "a\nb",     "\t",       "a\x7F",     "a\xC2\x85"}; // U+0085, a control
    for (const std::string& name : hostile) {
        // Prints the name with its control characters escaped, so that a failure shows which one
        // it was.
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_FALSE(IsSafeName(name));
        EXPECT_THROW(ProblemFilePath(name), EUnsafeName);
        EXPECT_THROW(TemplateFilePath(name), EUnsafeName);
        EXPECT_FALSE(ProblemExists(name));
        EXPECT_FALSE(TemplateExists(name));
        // Functions that report by a bool answer false for such a name, the others throw. In a
        // rename the old and the new name are both checked.
        EXPECT_FALSE(CreateProblemFile(name));
        EXPECT_FALSE(RenameProblemFile("Дом", name));
        EXPECT_FALSE(RenameProblemFile(name, "Новый"));
        EXPECT_FALSE(RenameTemplateFile("Шаблон Дом", name));
        EXPECT_FALSE(RenameTemplateFile(name, "Новый"));
        EXPECT_THROW(DeleteProblemFile(name), EUnsafeName);
        EXPECT_THROW(DeleteTemplateFile(name), EUnsafeName);
        EXPECT_THROW(SaveProblemAsTemplate(name), EUnsafeName);
        EXPECT_THROW(CreateProblemFromTemplate(name), EUnsafeName);
        // With the prefix dropped the hostile rest would become the name of the problem.
        EXPECT_THROW(CreateProblemFromTemplate("Шаблон " + name), EUnsafeName);
    }
    EXPECT_EQ(TreeOf(FFolder.Path()), before);
    // Punctuation beyond ASCII is accepted. The dash is stored as the bytes E2 80 94, so the
    // control characters from U+0080 on have to be looked for in whole characters, not in single
    // bytes.
    EXPECT_TRUE(IsSafeName("Дом у реки (2), вариант №1 — «лучший»"));
}

} // namespace
} // namespace vorsinta
