// The pages of the wizard drawn at their design size on a worked
// problem. With VORSINTA_SCREENSHOTS set to a folder (make screenshots) the pictures are also
// written there as PNG files for the README.
#include "app/WizardFixture.h"

#include "app/FormInit.h"
#include "grid/StGColl.h"
#include "pages/AnalysisTabs.h"
#include "pages/ListAlt.h"
#include "pages/ListProblem.h"
#include "pages/ListQuality.h"
#include "pages/ScenarioPanel.h"
#include "pages/Sol2010.h"
#include "pages/SweepPanel.h"
#include "storage/ComUnit.h"
#include "storage/Scenarios.h"
#include "storage/TextEncoding.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

namespace vorsinta::testkit {
namespace {

const char* const ShotProblem = "[Alt]\r\n"
                                "A_0=Квартира в центре\r\nA_1=Большая квартира\r\n"
                                "A_2=Домик в деревне\r\nCount=3\r\n"
                                "[Qual]\r\n"
                                "Q_0=Стоимость\r\nQ_1=Дорога до работы\r\nQ_2=Тишина\r\n"
                                "Count=3\r\n"
                                "[Index]\r\n"
                                "Ind_Q_0=1\r\nInd_A_0*0=3\r\nInd_A_0*1=2\r\nInd_A_0*2=1\r\n"
                                "Ind_Q_1=2\r\nInd_A_1*0=1\r\nInd_A_1*1=3\r\nInd_A_1*2=4\r\n"
                                "Ind_Q_2=4\r\nInd_A_2*0=5\r\nInd_A_2*1=2\r\nInd_A_2*2=1\r\n";

class PageShotsTest : public TWizardTest {
protected:
    void SetUp() override
    {
        TWizardTest::SetUp();
        std::filesystem::create_directory(DataPath());
        CurrentProblemPath = DataPath() / "Покупка жилья.vrz";
        WriteBytes(CurrentProblemPath, EncodeCp1251(ShotProblem).value());
        OpenCurrentProblem();
    }

    // Draws the page as it shows now; checks the size and that more than a blank was drawn.
    // prepare, when given, runs between the show and the drawing.
    void Shoot(TForm* page, const QSize& designSize, const char* fileName,
               const std::function<void()>& prepare = {})
    {
        page->Show();
        ExpectShown(page);
        if (prepare)
            prepare();
        const QPixmap shot = page->grab();
        EXPECT_EQ(shot.size(), designSize);
        const QImage image = shot.toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7) {
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        }
        EXPECT_GT(colours.size(), 4) << fileName;
        const QByteArray folder = qgetenv("VORSINTA_SCREENSHOTS");
        if (!folder.isEmpty()) {
            const QString path = QString::fromUtf8(folder) + "/" + fileName;
            EXPECT_TRUE(shot.save(path, "PNG")) << path.toStdString();
        }
        page->Hide();
    }
};

TEST_F(PageShotsTest, IntroductionAndProblems)
{
    for (const char* name : {"Выбор машины.vrz", "Выбор банка для вклада.vrz", "Отпуск.vrz",
                             "Шаблон Покупка жилья.vrt"})
        WriteBytes(DataPath() / name, "");
    Shoot(Pages->FormInit.get(), QSize(784, 561), "introduction.png");
    // The problems page as a user leaves it: the problem being worked on selected.
    TFormListProblem* problems = Pages->FormListProblem.get();
    problems->Show();
    problems->StGList->GoToInd(2);
    Shoot(problems, QSize(784, 561), "problems.png");
}

TEST_F(PageShotsTest, ListPagesAndTheMatrix)
{
    Shoot(Pages->FormListAlt.get(), QSize(784, 561), "alternatives.png");
    Shoot(Pages->FormListQuality.get(), QSize(784, 561), "criteria.png");
    TFormSol2010* matrix = Pages->FormSol2010.get();
    const auto robustnessShown = [matrix] {
        QTRY_VERIFY_WITH_TIMEOUT(
            !matrix->LabelVerdict->text().contains(QStringLiteral("считается")), WaitLimitMs);
    };
    Shoot(matrix, QSize(784, 562), "matrix.png", robustnessShown);
}

// The matrix page with its analysis shown, one picture per tab.
TEST_F(PageShotsTest, TheMatrixAnalysis)
{
    TFormSol2010* matrix = Pages->FormSol2010.get();
    matrix->ButAnalysis->setChecked(true);
    const char* const files[] = {"analysis-chart.png", "analysis-why.png", "analysis-change.png",
                                 "analysis-remarks.png"};
    for (int tab = 0; tab < 4; ++tab) {
        Shoot(matrix, QSize(784, 562), files[tab], [matrix, tab] {
            matrix->TabsAnalysis->setCurrentIndex(tab);
            if (tab == 3) {
                // Something to remark on: every alternative ranked 2 for «Тишина».
                ASSERT_TRUE(Activate(matrix));
                matrix->StGSol->setFocus();
                for (int col = 2; col <= 4; ++col) {
                    matrix->StGSol->SetCol(col);
                    matrix->StGSol->SetRow(3);
                    TypeText(QStringLiteral("2"));
                    PressKey(Qt::Key_Return);
                }
            }
            QTRY_VERIFY_WITH_TIMEOUT(
                !matrix->LabelVerdict->text().contains(QStringLiteral("считается")), WaitLimitMs);
        });
    }
    matrix->ButAnalysis->setChecked(false);
}

// The sweep of «Стоимость»'s importance, at the page's size and in a window enlarged.
TEST_F(PageShotsTest, TheMatrixSweep)
{
    TFormSol2010* matrix = Pages->FormSol2010.get();
    matrix->ButAnalysis->setChecked(true);
    const auto sweepOfCost = [matrix] {
        matrix->TabsAnalysis->setCurrentWidget(matrix->TabsAnalysis->Sweep);
        matrix->StGSol->SetCol(1);
        matrix->StGSol->SetRow(1);
        QCoreApplication::processEvents(); // the layouts that the new texts asked for
    };
    Shoot(matrix, QSize(784, 562), "analysis-sweep.png", sweepOfCost);
    matrix->resize(1200, 800);
    Shoot(matrix, QSize(1200, 800), "analysis-sweep-enlarged.png", sweepOfCost);
    matrix->ButAnalysis->setChecked(false);
}

// Three scenarios of the flat problem side by side: the couple's and one where the price
// matters least.
TEST_F(PageShotsTest, TheMatrixScenarios)
{
    TIniDocument& problem = CurrentProblemDocument();
    AddScenario(problem, "Жена");
    problem.WriteInteger("Index", "Ind_Q_1", 1);
    problem.WriteInteger("Index", "Ind_A_1*1", 1);
    problem.WriteInteger("Index", "Ind_A_1*2", 5);
    AddScenario(problem, "Цена не важна");
    problem.WriteInteger("Index", "Ind_Q_0", 10);
    SwitchScenario(problem, 0);
    TFormSol2010* matrix = Pages->FormSol2010.get();
    matrix->ButAnalysis->setChecked(true);
    Shoot(matrix, QSize(784, 562), "analysis-scenarios.png", [matrix] {
        matrix->TabsAnalysis->setCurrentWidget(matrix->TabsAnalysis->Scenarios);
        QCoreApplication::processEvents();
        EXPECT_EQ(matrix->TabsAnalysis->Scenarios->Table->columnCount(), 4);
    });
    matrix->ButAnalysis->setChecked(false);
}

} // namespace
} // namespace vorsinta::testkit
