// Walking the pages without an edit leaves the problem file as it is: no replacement, no flush.
// So a problem the user may not write (read-only, or a link leading out of the data folder)
// is opened, looked at and left on every page; only an actual edit is refused, with the
// message, and the page shows what the file holds again.
#include "app/WizardFixture.h"

#include "app/FormInit.h"
#include "grid/StGColl.h"
#include "pages/ListAlt.h"
#include "pages/ListProblem.h"
#include "pages/ListQuality.h"
#include "pages/Sol2010.h"
#include "platform/BitBtn.h"
#include "storage/SystemCalls.h"
#include "testkit/SystemCallCounter.h"
#include "testkit/TestKit.h"

#include <QTest>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace vorsinta::testkit {
namespace {

namespace fs = std::filesystem;

// A problem as the program leaves it after a walk to the matrix: every rank and judgement
// there, the sections in another order than the program writes them.
const std::string HouseFile = "[Index]\r\nInd_Q_0=1\r\nInd_A_0*0=3\r\nInd_A_0*1=2\r\n"
                              "Ind_A_0*2=1\r\nInd_Q_1=2\r\nInd_A_1*0=1\r\nInd_A_1*1=2\r\n"
                              "Ind_A_1*2=3\r\n"
                              "[QualM]\r\nA_0*A_1&Q_0=1\r\nQ_0*Q_1=1\r\nA_0*A_2&Q_0=1\r\n"
                              "A_1*A_2&Q_0=1\r\nA_0*A_1&Q_1=1\r\nA_0*A_2&Q_1=1\r\nA_1*A_2&Q_1=1\r\n"
                              "[Qual]\r\nQ_0=Cost\r\nCount=2\r\nQ_1=Place\r\n"
                              "[Alt]\r\nA_0=Flat\r\nA_1=House\r\nA_2=Cottage\r\nCount=3\r\n";

class UnchangedProblemTest : public TWizardTest {
protected:
    void SetUp() override
    {
        TWizardTest::SetUp();
        fs::create_directory(DataPath());
    }

    // From the introduction to the matrix, back to the problems page and on to the matrix.
    void WalkEveryPage()
    {
        Pages->FormInit->Show();
        ExpectShown(Pages->FormInit.get());
        Click(Pages->FormInit->ButNext);
        for (int pass = 0; pass < 2; ++pass) {
            ExpectShown(Pages->FormListProblem.get());
            Click(Pages->FormListProblem->ButNext);
            ExpectShown(Pages->FormListAlt.get());
            Click(Pages->FormListAlt->ButNext);
            ExpectShown(Pages->FormListQuality.get());
            Click(Pages->FormListQuality->ButNext);
            ExpectShown(Pages->FormSol2010.get());
            if (pass == 1) {
                break;
            }
            Click(Pages->FormSol2010->ButPrev);
            ExpectShown(Pages->FormListQuality.get());
            Click(Pages->FormListQuality->ButPrev);
            ExpectShown(Pages->FormListAlt.get());
            Click(Pages->FormListAlt->ButPrev);
        }
        EXPECT_EQ(Pages->FormSol2010->StGSol->Cells(2, 0), "Flat");
    }
};

TEST_F(UnchangedProblemTest, AWalkWithoutAnEditWritesNothing)
{
    WriteBytes(DataPath() / "Дом.vrz", HouseFile);
    const TSystemCallCounter calls;
    WalkEveryPage();
    Pages->FormSol2010->close(); // and No to the question
    EXPECT_EQ(TSystemCallCounter::Renames, 0);
    EXPECT_EQ(TSystemCallCounter::Fsyncs, 0);
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Caption, "Вопрос");
    EXPECT_EQ(ReadBytes(DataPath() / "Дом.vrz"), HouseFile);
}

// The problem file that the user may not write: the program's own test of the right
// (SystemCalls().Access, which answers as for the user: the tests run as root, who may
// write any file).
fs::path ReadOnlyProblem;

int AccessAsAUser(const char* path, int mode)
{
    if ((mode & W_OK) != 0 && fs::path(path) == ReadOnlyProblem) {
        errno = EACCES;
        return -1;
    }
    return RealSystemCalls().Access(path, mode);
}

TEST_F(UnchangedProblemTest, AProblemThatMayNotBeWrittenIsLookedAtOnEveryPageAndOnlyAnEditIsRefused)
{
    struct TCase {
        std::string Name;
        bool LinkOutOfTheFolder;
    };
    const TTempFolder elsewhere;
    for (const TCase& c : {TCase{"read_only", false}, TCase{"link_out_of_the_folder", true}}) {
        SCOPED_TRACE(c.Name);
        const fs::path problem = DataPath() / "Дом.vrz";
        fs::path written = problem; // where the message says the write went
        fs::remove(problem);
        if (c.LinkOutOfTheFolder) {
            written = elsewhere / "Дом.vrz";
            WriteBytes(written, HouseFile);
            fs::create_symlink(written, problem);
        } else {
            WriteBytes(problem, HouseFile);
            fs::permissions(problem, fs::perms(0444));
        }
        ReadOnlyProblem = problem;
        const TSystemCalls saved = SystemCalls();
        SystemCalls().Access = &AccessAsAUser;

        WalkEveryPage();
        EXPECT_TRUE(Answers.Asked().empty()) << "a box while nothing was edited";
        const QString refusal =
            QString::fromStdString("Unable to write to " + written.string() + ".");

        // A rank: refused when the page is left, and the file's rank shown again.
        TFormSol2010* matrix = Pages->FormSol2010.get();
        TypeRank(2, 1, "9");
        Click(matrix->ButPrev);
        ASSERT_EQ(Answers.Asked().size(), 1u);
        EXPECT_EQ(Answers.Asked()[0].Text.toStdString(), refusal.toStdString());
        EXPECT_EQ(matrix->StGSol->Cells(2, 1), "    3");
        Click(matrix->ButPrev); // nothing changed now: the page is left
        ExpectShown(Pages->FormListQuality.get());

        // A name: refused at once, and the list shows the file's names again.
        TFormListQuality* criteria = Pages->FormListQuality.get();
        AddName(criteria, "Size");
        ASSERT_EQ(Answers.Asked().size(), 2u);
        EXPECT_EQ(Answers.Asked()[1].Text.toStdString(), refusal.toStdString());
        EXPECT_EQ(criteria->StGList->Count(), 2);
        Click(criteria->ButPrev);
        ExpectShown(Pages->FormListAlt.get());
        Click(Pages->FormListAlt->ButPrev);
        ExpectShown(Pages->FormListProblem.get());
        EXPECT_EQ(Answers.Asked().size(), 2u);
        EXPECT_EQ(ReadBytes(written), HouseFile);

        SystemCalls() = saved;
        Pages->FormListProblem->Hide();
        Answers.Forget();
    }
}

} // namespace
} // namespace vorsinta::testkit
