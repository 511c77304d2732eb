// make-screenshots FOLDER [ru|en]: draws the pages of the wizard offscreen at their design size on
// the README's worked problem, in Russian (the default) or in English with the problem's names in
// English, and writes them to FOLDER as PNG files (make screenshots). Each scene
// starts from fresh pages in a fresh work folder, as a user starting the program would see it.
// It fails, naming the picture, when a page is not drawn at its design size or a message box
// appears.
#include "app/FormInit.h"
#include "app/Pages.h"
#include "grid/StGColl.h"
#include "model/Translate.h"
#include "pages/AnalysisTabs.h"
#include "pages/ListAlt.h"
#include "pages/ListProblem.h"
#include "pages/ListQuality.h"
#include "pages/ScenarioPanel.h"
#include "pages/Sol2010.h"
#include "pages/SweepPanel.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "platform/Translations.h"
#include "storage/ComUnit.h"
#include "storage/Scenarios.h"
#include "testkit/TestKit.h"
#include "testkit/WorkFolder.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorsinta::testkit {
namespace {

constexpr QSize ListPageSize(784, 561);
constexpr QSize MatrixPageSize(784, 562);

// What the scenes show in one language: the user's files are named in it too.
struct TSceneData {
    const char* Problem;                 // the worked problem's name
    const char* ProblemFile;             // its file in tests/data
    std::vector<std::string> OtherFiles; // of the problems page
    std::vector<std::string> Scenarios;  // the worked problem's second and third scenario
};

const TSceneData RussianData{
    "Покупка жилья",
    VORSINTA_TEST_DATA "/report-worked.vrz",
    {"Выбор машины.vrz", "Выбор банка для вклада.vrz", "Отпуск.vrz", "Шаблон Покупка жилья.vrt"},
    {"Жена", "Цена не важна"}};
const TSceneData EnglishData{"Buying a home",
                             VORSINTA_TEST_DATA "/report-worked-en.vrz",
                             {"Choosing a car.vrz", "Choosing a bank for savings.vrz",
                              "Holiday.vrz", "Template Buying a home.vrt"},
                             {"Partner", "Price hardly matters"}};
const TSceneData* Data = &RussianData;

// One scene: the pages built afresh in a work folder of their own, the worked problem open.
class TScene {
public:
    TScene()
    {
        SetDecimalSeparator(QChar(','));
        FPages = std::make_unique<TPages>();
        std::filesystem::create_directory(DataFolder);
        CurrentProblemPath = DataFolder / (std::string(Data->Problem) + ".vrz");
        WriteBytes(CurrentProblemPath, ReadBytes(Data->ProblemFile));
        OpenCurrentProblem();
    }
    ~TScene()
    {
        FPages.reset();
        SetDecimalSeparator(QChar());
    }
    TScene(const TScene&) = delete;
    TScene& operator=(const TScene&) = delete;

    TPages& Pages() const { return *FPages; }

private:
    TWorkFolder FFolder;
    std::unique_ptr<TPages> FPages;
};

class TShooter {
public:
    explicit TShooter(QString folder) : FFolder(std::move(folder))
    {
        SetMessageAnswerer([this](const TMessageRequest& request) {
            Expect(false, "a message box appeared: " + request.Text);
            return request.DefaultButton;
        });
    }
    ~TShooter() { SetMessageAnswerer({}); }
    TShooter(const TShooter&) = delete;
    TShooter& operator=(const TShooter&) = delete;

    // Shows page, runs prepare (when given), draws the page as it shows then and saves the
    // picture as fileName.
    void Shoot(TForm* page, const QSize& designSize, const QString& fileName,
               const std::function<void()>& prepare = {})
    {
        FCurrent = fileName;
        page->Show();
        Expect(QTest::qWaitForWindowActive(page, WaitLimitMs),
               "the page did not become the active window");
        if (prepare) {
            prepare();
        }
        const QPixmap shot = page->grab();
        Expect(shot.size() == designSize,
               QStringLiteral("drawn at %1×%2").arg(shot.width()).arg(shot.height()));
        const QString path = FFolder + "/" + fileName;
        Expect(shot.save(path, "PNG"), "cannot be written to " + path);
        page->Hide();
    }

    // Waits until the matrix page's verdict holds the robustness figure.
    void WaitForTheVerdict(TFormSol2010* matrix)
    {
        const QString calculating =
            QString::fromStdString(Translate("AnalysisText", "Устойчивость: считается…"));
        Expect(QTest::qWaitFor([&] { return !matrix->LabelVerdict->text().contains(calculating); },
                               WaitLimitMs),
               "the robustness figure did not come");
    }

    // Reports, naming the picture being made, what went wrong unless holds.
    void Expect(bool holds, const QString& what)
    {
        if (holds) {
            return;
        }
        std::fprintf(stderr, "make-screenshots: %s: %s\n", qUtf8Printable(FCurrent),
                     qUtf8Printable(what));
        FFailed = true;
    }
    bool Failed() const { return FFailed; }

private:
    QString FFolder;
    QString FCurrent;
    bool FFailed = false;
};

// Types text on the widget that has the keyboard focus, then Enter on the one that has it then.
void TypeAndEnter(const QString& text)
{
    for (const QChar character : text) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<char>(character.unicode()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void IntroductionAndProblems(TShooter& shooter)
{
    const TScene scene;
    for (const std::string& name : Data->OtherFiles) {
        WriteBytes(DataFolder / name, "");
    }
    shooter.Shoot(scene.Pages().FormInit.get(), ListPageSize, "introduction.png");
    // The problems page as a user leaves it: the problem being worked on selected.
    TFormListProblem* problems = scene.Pages().FormListProblem.get();
    problems->Show();
    problems->StGList->GoToInd(2);
    shooter.Shoot(problems, ListPageSize, "problems.png");
}

void ListPagesAndTheMatrix(TShooter& shooter)
{
    const TScene scene;
    shooter.Shoot(scene.Pages().FormListAlt.get(), ListPageSize, "alternatives.png");
    shooter.Shoot(scene.Pages().FormListQuality.get(), ListPageSize, "criteria.png");
    TFormSol2010* matrix = scene.Pages().FormSol2010.get();
    shooter.Shoot(matrix, MatrixPageSize, "matrix.png", [&] { shooter.WaitForTheVerdict(matrix); });
}

// The matrix page with its analysis shown, one picture per tab.
void TheMatrixAnalysis(TShooter& shooter)
{
    const TScene scene;
    TFormSol2010* matrix = scene.Pages().FormSol2010.get();
    matrix->ButAnalysis->setChecked(true);
    const char* const files[] = {"analysis-chart.png", "analysis-why.png", "analysis-change.png",
                                 "analysis-remarks.png"};
    for (int tab = 0; tab < 4; ++tab) {
        shooter.Shoot(matrix, MatrixPageSize, files[tab], [&] {
            matrix->TabsAnalysis->setCurrentIndex(tab);
            if (tab == 3) {
                // Something to remark on: every alternative ranked 2 for the third criterion.
                matrix->activateWindow();
                QApplication::setActiveWindow(matrix);
                shooter.Expect(QTest::qWaitForWindowActive(matrix, WaitLimitMs),
                               "the page did not become the active window");
                matrix->StGSol->setFocus();
                for (int col = 2; col <= 4; ++col) {
                    matrix->StGSol->SetCol(col);
                    matrix->StGSol->SetRow(3);
                    TypeAndEnter(QStringLiteral("2"));
                }
            }
            shooter.WaitForTheVerdict(matrix);
        });
    }
    matrix->ButAnalysis->setChecked(false);
}

// The sweep of the first criterion's importance, at the page's size and in a window enlarged.
void TheMatrixSweep(TShooter& shooter)
{
    const TScene scene;
    TFormSol2010* matrix = scene.Pages().FormSol2010.get();
    matrix->ButAnalysis->setChecked(true);
    const auto sweepOfCost = [matrix] {
        matrix->TabsAnalysis->setCurrentWidget(matrix->TabsAnalysis->Sweep);
        matrix->StGSol->SetCol(1);
        matrix->StGSol->SetRow(1);
        QCoreApplication::processEvents(); // the layouts that the new texts asked for
    };
    shooter.Shoot(matrix, MatrixPageSize, "analysis-sweep.png", sweepOfCost);
    matrix->resize(1200, 800);
    shooter.Shoot(matrix, QSize(1200, 800), "analysis-sweep-enlarged.png", sweepOfCost);
    matrix->ButAnalysis->setChecked(false);
}

// Three scenarios of the worked problem side by side: the couple's, and one where the price
// matters least.
void TheMatrixScenarios(TShooter& shooter)
{
    const TScene scene;
    TIniDocument& problem = CurrentProblemDocument();
    AddScenario(problem, Data->Scenarios[0]);
    problem.WriteInteger("Index", "Ind_Q_1", 1);
    problem.WriteInteger("Index", "Ind_A_1*1", 1);
    problem.WriteInteger("Index", "Ind_A_1*2", 5);
    AddScenario(problem, Data->Scenarios[1]);
    problem.WriteInteger("Index", "Ind_Q_0", 10);
    SwitchScenario(problem, 0);
    TFormSol2010* matrix = scene.Pages().FormSol2010.get();
    matrix->ButAnalysis->setChecked(true);
    shooter.Shoot(matrix, MatrixPageSize, "analysis-scenarios.png", [matrix] {
        matrix->TabsAnalysis->setCurrentWidget(matrix->TabsAnalysis->Scenarios);
        QCoreApplication::processEvents();
    });
    matrix->ButAnalysis->setChecked(false);
}

} // namespace
} // namespace vorsinta::testkit

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const std::string language = argc == 3 ? argv[2] : "ru";
    if ((argc != 2 && argc != 3) || (language != "ru" && language != "en")) {
        std::fprintf(stderr, "usage: make-screenshots FOLDER [ru|en]\n");
        return 2;
    }
    using namespace vorsinta::testkit;
    const vorsinta::TLanguage shown =
        language == "en" ? vorsinta::TLanguage::English : vorsinta::TLanguage::Russian;
    vorsinta::InstallTranslations(app, shown);
    if (shown == vorsinta::TLanguage::English) {
        Data = &EnglishData;
    }
    // The scenes change the current directory, so the folder is taken whole first.
    TShooter shooter(QString::fromStdString(std::filesystem::absolute(argv[1]).string()));
    IntroductionAndProblems(shooter);
    ListPagesAndTheMatrix(shooter);
    TheMatrixAnalysis(shooter);
    TheMatrixSweep(shooter);
    TheMatrixScenarios(shooter);
    return shooter.Failed() ? 1 : 0;
}
