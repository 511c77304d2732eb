// The whole wizard as a user walks it: from the introduction through a new problem, its
// alternatives and criteria to the evaluation matrix and its result, then back again.
#include "app/WizardFixture.h"

#include "app/FormInit.h"
#include "app/Pages.h"
#include "grid/StGColl.h"
#include "pages/ListAlt.h"
#include "pages/ListProblem.h"
#include "pages/ListQuality.h"
#include "pages/Sol2010.h"
#include "platform/BitBtn.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "storage/ComUnit.h"
#include "testkit/Cp1251File.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vorsinta::testkit {
namespace {

// The file's lines without the blank ones that the INI layer may put between sections.
std::vector<std::string> FileLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    // Splits at CR LF only, so a lone LF stays inside its line and makes the comparison fail. An
    // empty file gives an empty list.
    while (begin < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", begin);
        if (end == std::string::npos) {
            // The mark keeps an unfinished last line from passing for a whole one.
            lines.push_back(bytes.substr(begin) + " <no CR LF at the end>");
            break;
        }
        if (end > begin) {
            lines.push_back(bytes.substr(begin, end - begin));
        }
        begin = end + 2;
    }
    return lines;
}

// The lines in code page 1251, as the program writes problem files.
std::vector<std::string> Cp1251Lines(const std::vector<std::string>& utf8Lines)
{
    std::vector<std::string> lines;
    for (const std::string& line : utf8Lines) {
        // The expected lines are written in UTF-8 here but compared as the bytes on disk, so the
        // source text is converted and not the file.
        lines.push_back(Cp1251FileBytes(line));
    }
    return lines;
}

using WizardTest = TWizardTest;

// One long test, because each page works on what the pages before it left behind: the file, the
// lists and the ranks.
TEST_F(WizardTest, FromTheIntroductionToTheResultAndBack)
{
    const std::filesystem::path problemFile = DataPath() / "Покупка жилья.vrz";

    // Introduction.
    Pages->FormInit->Show();
    ExpectShown(Pages->FormInit.get());
    Click(Pages->FormInit->ButNext);

    // A new problem.
    TFormListProblem* problems = Pages->FormListProblem.get();
    ExpectShown(problems);
    AddName(problems, "Покупка жилья");
    // Adding the problem creates its file at once, still empty; sections appear only after later
    // steps.
    ASSERT_TRUE(std::filesystem::exists(problemFile));
    EXPECT_EQ(std::filesystem::file_size(problemFile), 0u);
    Click(problems->ButNext);

    // Three alternatives.
    TFormListAlt* alternatives = Pages->FormListAlt.get();
    ExpectShown(alternatives);
    EXPECT_EQ(CurrentProblemPath, problemFile);
    AddName(alternatives, "Квартира в центре");
    AddName(alternatives, "Большая квартира");
    AddName(alternatives, "Домик в деревне");
    Click(alternatives->ButNext);

    // Two criteria.
    TFormListQuality* criteria = Pages->FormListQuality.get();
    ExpectShown(criteria);
    AddName(criteria, "Стоимость");
    AddName(criteria, "Расположение");
    Click(criteria->ButNext);

    // The matrix: ranks typed, and one changed after F2.
    TFormSol2010* matrix = Pages->FormSol2010.get();
    ExpectShown(matrix);
    // Alternatives run across from column 2 and criteria down from row 1. Column 1 between them
    // holds the rank of the criterion itself.
    EXPECT_EQ(matrix->StGSol->Cells(2, 0), "Квартира в центре");
    EXPECT_EQ(matrix->StGSol->Cells(0, 2), "Расположение");
    // With nothing typed yet the three shares are equal, and on a tie the first alternative is
    // named the best.
    EXPECT_EQ(ResultLines(),
              QStringList({"Квартира в центре      33,33%", "Большая квартира      33,33%",
                           "Домик в деревне      33,33%", "", "Лучший выбор : Квартира в центре"}));
    // Each criterion adds 1 / (its own rank * the alternative's rank) to a score. The third
    // alternative has rank 1 under a criterion of rank 1 and rank 3 under one of rank 2: 1/1 +
    // 1/6. Cells not typed here, such as (1, 1) and (4, 1), count as 1.
    TypeRank(1, 2, "2");
    TypeRank(2, 1, "3");
    EditRank(3, 1, "2");
    TypeRank(2, 2, "1");
    EditRank(3, 2, "2");
    TypeRank(4, 2, "3");
    // Scores 1/3 + 1/2, 1/2 + 1/4 and 1 + 1/6 of a total of 2.75.
    EXPECT_EQ(ResultLines(),
              QStringList({"Квартира в центре      30,30%", "Большая квартира      27,27%",
                           "Домик в деревне      42,42%", "", "Лучший выбор : Домик в деревне"}));

    Click(matrix->ButPrev);
    ExpectShown(criteria);
    // No step so far may have raised a message box, since the fixture would have answered it
    // silently.
    EXPECT_TRUE(Answers.Asked().empty());

    const std::string bytes = testkit::ReadBytes(problemFile);
    EXPECT_NE(bytes.substr(0, 3), Utf8ByteOrderMark);
    // Ind_Q_i is column 1 of criterion i, and Ind_A_i*j is the rank of alternative j under it: the
    // 3 typed at (2, 1) is stored as Ind_A_0*0=3. The pairs in [QualM] stay at 1 whatever ranks
    // are typed.
    EXPECT_EQ(FileLines(bytes), Cp1251Lines({
                                    "[Alt]",
                                    "A_0=Квартира в центре",
                                    "A_1=Большая квартира",
                                    "A_2=Домик в деревне",
                                    "Count=3",
                                    "[Qual]",
                                    "Q_0=Стоимость",
                                    "Q_1=Расположение",
                                    "Count=2",
                                    "[QualM]",
                                    "Q_0*Q_1=1",
                                    "A_0*A_1&Q_0=1",
                                    "A_0*A_2&Q_0=1",
                                    "A_1*A_2&Q_0=1",
                                    "A_0*A_1&Q_1=1",
                                    "A_0*A_2&Q_1=1",
                                    "A_1*A_2&Q_1=1",
                                    "[Index]",
                                    "Ind_Q_0=1",
                                    "Ind_A_0*0=3",
                                    "Ind_A_0*1=2",
                                    "Ind_A_0*2=1",
                                    "Ind_Q_1=2",
                                    "Ind_A_1*0=1",
                                    "Ind_A_1*1=2",
                                    "Ind_A_1*2=3",
                                }));

    // A third criterion, then the first deleted: the ranks stay with the positions.
    AddName(criteria, "Площадь");
    criteria->StGList->setFocus();
    // Deletion takes the current row; row 0 is the header, so row 1 is the first criterion.
    criteria->StGList->SetRow(1);
    criteria->MenuDel->trigger();
    Click(criteria->ButNext);
    ExpectShown(matrix);
    EXPECT_EQ(matrix->StGSol->RowCount(), 3);
    EXPECT_EQ(matrix->StGSol->Cells(0, 1), "Расположение");
    // This 3 was typed for the deleted criterion; the one that moved up into its place now shows
    // it. Ranks are padded with blanks to five characters.
    EXPECT_EQ(matrix->StGSol->Cells(2, 1), "    3");
    EXPECT_EQ(matrix->StGSol->Cells(0, 2), "Площадь");
    EXPECT_EQ(matrix->StGSol->Cells(1, 2), "    2");
    EXPECT_EQ(matrix->StGSol->Cells(4, 2), "    3");

    // Closing saves the ranks first; No keeps the program on the matrix.
    TypeRank(1, 1, "5");
    matrix->close();
    // The record covers the whole test, so a size of one also shows that the deletion asked
    // nothing.
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Caption, "Вопрос");
    EXPECT_TRUE(matrix->isVisible());
    const std::vector<std::string> lines = FileLines(testkit::ReadBytes(problemFile));
    // The window was never left, so the 5 can be in the file only if it was saved before the
    // question was answered.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Ind_Q_0=5"), lines.end());
}

} // namespace
} // namespace vorsinta::testkit
