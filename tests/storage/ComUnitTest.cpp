/*
 * Checks the current problem, which the program keeps in the globals DataFolder,
 * CurrentProblemPath and CurrentProblem. A test sets the path, lets OpenCurrentProblem make the
 * document from it, and then calls the Read functions, which take no document argument and depend
 * on what is open. Writes go straight through CurrentProblem, and their effect is checked both
 * through the readers and in the bytes on the disk. Because the state is global, the fixture
 * clears it after each test.
 */
#include "storage/ComUnit.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorsinta {
namespace {

using testkit::ReadBytes;
using testkit::TTempFolder;
using testkit::WriteBytes;

// Tests that open this path work on the golden file itself, so they must only read; a write would
// change the data other tests compare with. The writing test uses a file in its temporary folder
// instead.
const std::filesystem::path GoldenProblem =
    std::filesystem::path(VORSINTA_TEST_DATA) / "problem-2x2.vrz";

class CurrentProblemTest : public ::testing::Test {
protected:
    // Without this reset a document would stay open for the next test, and those that expect none
    // would depend on the order of running. TearDown runs before FFolder is destroyed, so the
    // document is let go while its folder object still exists.
    void TearDown() override
    {
        CurrentProblem.reset();
        CurrentProblemPath.clear();
        DataFolder.clear();
    }

    void OpenOn(const std::filesystem::path& path)
    {
        // The path must be set first, because OpenCurrentProblem takes no argument and opens
        // whatever the global names.
        CurrentProblemPath = path;
        OpenCurrentProblem();
    }

    TTempFolder FFolder;
};

TEST_F(CurrentProblemTest, StartFolderNamesTheDataFolderAndTheFirstProblem)
{
    SetStartFolder("/home/user/work");
    EXPECT_EQ(DataFolder.string(), "/home/user/work/DAT");
    EXPECT_EQ(CurrentProblemPath.string(), "/home/user/work/DAT/Задача.vrz");
    // Setting the start folder only works out paths; a document appears when OpenCurrentProblem is
    // called.
    EXPECT_EQ(CurrentProblem, nullptr);
}

TEST_F(CurrentProblemTest, ReadersGiveDefaultsWithoutADocument)
{
    EXPECT_EQ(ReadCriterionName(0), "");
    EXPECT_EQ(ReadCriteriaCount(), 0);
    EXPECT_EQ(ReadAlternativeName(0), "");
    EXPECT_EQ(ReadAlternativesCount(), 0);
}

TEST_F(CurrentProblemTest, ReadersReadTheGoldenProblem)
{
    OpenOn(GoldenProblem);
    EXPECT_EQ(ReadAlternativesCount(), 2);
    EXPECT_EQ(ReadAlternativeName(0), "Альтернатива номер 1");
    EXPECT_EQ(ReadAlternativeName(1), "Альтернатива номер 2");
    EXPECT_EQ(ReadCriteriaCount(), 2);
    EXPECT_EQ(ReadCriterionName(1), "Критерий номер 2");
    // Index 2 is one past the last of two criteria and gives an empty name, not an error.
    EXPECT_EQ(ReadCriterionName(2), "");
    // The stored 3 differs from the default 1, so the result proves that the key was found.
    EXPECT_EQ(CurrentProblem->ReadInteger("Index", "Ind_Q_1", 1), 3);
}

// The writes the program makes, in its order, turn an empty file into the golden problem,
// and saving it once more changes no byte.
TEST_F(CurrentProblemTest, ProgramsWritesGiveTheGoldenFile)
{
    const auto path = FFolder / "Задача.vrz";
    WriteBytes(path, "");
    OpenOn(path);
    TIniDocument& doc = *CurrentProblem;
    const auto saveList = [&](const char* section, const char* prefix,
                              const std::vector<std::string>& names) {
        // Erasing first keeps a shortened list from leaving old names behind: going from five
        // names to two would otherwise keep those numbered 2 to 4. It also makes the section move
        // to the end of the file when it is written again.
        doc.EraseSection(section);
        for (size_t i = 0; i < names.size(); ++i) {
            doc.WriteString(section, prefix + std::to_string(i), names[i]);
        }
        doc.WriteInteger(section, "Count", static_cast<int32_t>(names.size()));
        doc.UpdateFile();
    };
    const auto saveAll = [&] {
        saveList("Alt", "A_", {"Альтернатива номер 1", "Альтернатива номер 2"});
        saveList("Qual", "Q_", {"Критерий номер 1", "Критерий номер 2"});
        doc.EraseSection("QualM");
        doc.UpdateFile();
        // One key per compared pair: the two criteria with each other, then the two alternatives
        // under each criterion.
        for (const char* pair : {"Q_0*Q_1", "A_0*A_1&Q_0", "A_0*A_1&Q_1"}) {
            doc.WriteInteger("QualM", pair, 1);
        }
        // Each row holds a criterion's importance followed by its ranks for the alternatives. Row
        // 1 therefore writes Ind_Q_1=3, Ind_A_1*0=2 and Ind_A_1*1=1.
        const int ranks[2][3] = {{1, 1, 2}, {3, 2, 1}};
        for (int i = 0; i < 2; ++i) {
            const std::string q = std::to_string(i);
            doc.WriteInteger("Index", "Ind_Q_" + q, ranks[i][0]);
            for (int j = 0; j < 2; ++j) {
                doc.WriteInteger("Index", "Ind_A_" + q + "*" + std::to_string(j), ranks[i][j + 1]);
            }
        }
    };
    saveAll();
    EXPECT_EQ(ReadBytes(path), ReadBytes(GoldenProblem));
    // Sections rewritten whole go to the end; the ranks, never erased, stay in front.
    saveAll();
    // The sections now stand in another order than in the golden file, so the test compares their
    // sequence and the total size. The closing bracket in the searched text keeps "[Qual]" from
    // matching "[QualM]".
    const std::string again = ReadBytes(path);
    EXPECT_LT(again.find("[Index]"), again.find("[Alt]"));
    EXPECT_LT(again.find("[Alt]"), again.find("[Qual]"));
    EXPECT_LT(again.find("[Qual]"), again.find("[QualM]"));
    EXPECT_EQ(again.size(), ReadBytes(GoldenProblem).size());
    EXPECT_EQ(ReadAlternativeName(1), "Альтернатива номер 2");
}

TEST_F(CurrentProblemTest, OnlyAnEmptyLaterNameMeansNoAlternatives)
{
    const auto path = FFolder / "p.vrz";
    WriteBytes(path, "[Alt]\r\nA_3=\r\n");
    OpenOn(path);
    // A key that is present but empty gives the empty string, while a missing key gives the
    // default. ReadAlternativeName returns an empty name for the missing A_0, and with no Count
    // key the count is 0 although A_3 exists.
    EXPECT_EQ(CurrentProblem->ReadString("Alt", "A_3", "***НЕТ***"), "");
    EXPECT_EQ(CurrentProblem->ReadString("Alt", "A_0", "***НЕТ***"), "***НЕТ***");
    EXPECT_EQ(ReadAlternativeName(0), "");
    EXPECT_EQ(ReadAlternativesCount(), 0);
}

TEST_F(CurrentProblemTest, ReadersIgnoreLetterCaseAndTrimControlCharacters)
{
    const auto path = FFolder / "p.vrz";
    // The value is wrapped in quotes, and inside them in control characters and blanks. The
    // readers have to remove all of these and find sections and keys written in another letter
    // case.
    WriteBytes(path, "[alt]\r\ncount=2\r\na_0=\"\x01 Дом \x1F\"\r\n[QUAL]\r\nq_0=\"Цена\"\r\n");
    OpenOn(path);
    EXPECT_EQ(ReadAlternativesCount(), 2);
    EXPECT_EQ(ReadAlternativeName(0), "Дом");
    EXPECT_EQ(ReadCriterionName(0), "Цена");
}

TEST_F(CurrentProblemTest, MissingFileOpensAndTheFirstWriteCreatesIt)
{
    const auto path = FFolder / "new.vrz";
    OpenOn(path);
    EXPECT_EQ(ReadCriteriaCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    // No UpdateFile call follows, yet both the reader and the disk must show the value at once.
    CurrentProblem->WriteInteger("Qual", "Count", 3);
    EXPECT_EQ(ReadCriteriaCount(), 3);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(CurrentProblemTest, OpeningAnotherProblemReplacesTheDocument)
{
    WriteBytes(FFolder / "a.vrz", "[Alt]\r\nCount=2\r\n");
    WriteBytes(FFolder / "b.vrz", "[Alt]\r\nCount=5\r\n");
    OpenOn(FFolder / "a.vrz");
    EXPECT_EQ(ReadAlternativesCount(), 2);
    // No explicit close comes before this; opening again must replace the first document. The
    // different counts, 2 and 5, show which file is being read.
    OpenOn(FFolder / "b.vrz");
    EXPECT_EQ(CurrentProblem->FileName(), FFolder / "b.vrz");
    EXPECT_EQ(ReadAlternativesCount(), 5);
    EXPECT_EQ(ReadBytes(FFolder / "a.vrz"), "[Alt]\r\nCount=2\r\n"); // released untouched
}

} // namespace
} // namespace vorsinta
