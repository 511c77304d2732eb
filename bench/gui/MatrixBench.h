#pragma once

#include "BenchFiles.h"
#include "BenchRatios.h"
#include "PaintWatch.h"
#include "PlainCopy.h"

#include "grid/StGColl.h"
#include "pages/AnalysisTabs.h"
#include "pages/Sol2010.h"
#include "storage/ComUnit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <memory>

namespace vorsinta::bench {

// The matrix the matrix page's benchmarks edit: nine criteria and nine alternatives, the
// largest the program allows.
constexpr int MatrixSize = 9;

// Makes the nine-by-nine problem the current one.
inline void OpenNineByNine()
{
    CurrentProblemPath = BenchFolder().Path() / "Задача.vrz";
    PlainWrite(CurrentProblemPath, NineByNineProblem());
    OpenCurrentProblem();
}

inline void Activate(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

// The nine-by-nine problem's page shown and active, with the analysis (the given tab in
// front) or with the help.
inline std::unique_ptr<TFormSol2010> ShownNineByNine(bool analysisShown, int tab = 0)
{
    OpenNineByNine();
    auto page = TForm::CreateForm<TFormSol2010>();
    page->Show();
    page->ButAnalysis->setChecked(analysisShown);
    page->TabsAnalysis->setCurrentIndex(tab);
    Activate(page.get());
    return page;
}

// While the verdict says so, the robustness of the newest ranks is still being computed.
inline bool RobustnessPending(const TFormSol2010& page)
{
    return page.LabelVerdict->text().startsWith(QStringLiteral("Устойчивость: считается…"));
}

inline void PressEnter(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(widget, &release);
}

// The page with a count of the ranks committed on it, so that each commit edits the next cell.
struct TEditedPage {
    std::unique_ptr<TFormSol2010> Page;
    int Step = 0;
};

// How long a committed rank keeps the user waiting: until the cell, the result, the verdict
// and the analysis in front are painted, and until the robustness figure is.
struct TRankCommit {
    TMilliseconds Shown;
    TMilliseconds FigureShown;
};

// Commits a rank as the user does: with the editor open on the next cell of the matrix
// (walked cell by cell) and another rank typed than the cell holds, Enter. The edit is shown
// once a paint has drawn the verdict that tells of the robustness being computed (the
// analysis of the new ranks is made with it); the figure, once a paint has drawn the verdict
// without it.
inline TRankCommit CommitRank(TEditedPage& edited)
{
    TFormSol2010& page = *edited.Page;
    Activate(&page);
    TStGCollect* grid = page.StGSol;
    const int step = edited.Step++;
    grid->setFocus();
    grid->SetCol(2 + step % MatrixSize);
    grid->SetRow(1 + (step / MatrixSize) % MatrixSize);
    const int held = grid->Cells(grid->Col(), grid->Row()).trimmed().toInt();
    grid->BeginEdit(QString::number(held % 10 + 1));
    QApplication::processEvents();
    QLineEdit* editor = grid->Editor();

    TPaintWatch watch(&page);
    watch.Arm([&page] { return RobustnessPending(page); });
    const auto start = std::chrono::steady_clock::now();
    PressEnter(editor);
    watch.Wait();
    const TMilliseconds shown = std::chrono::steady_clock::now() - start;
    watch.Arm([&page] { return !RobustnessPending(page); });
    watch.Wait();
    return {shown, std::chrono::steady_clock::now() - start};
}

// Plain Qt in the page's places showing, one after another, what the page showed after each
// of its first commits: the same visible change of every edit, made with the toolkit alone.
class TPlainEdits {
public:
    explicit TPlainEdits(TEditedPage& edited) : FCopy(edited.Page.get())
    {
        FCopy.Show(FCopy.Take());
        for (int edit = 0; edit < 2 * MatrixSize; ++edit) {
            CommitRank(edited);
            FShown.push_back(FCopy.Take());
        }
        FCopy.Window.show();
        QApplication::processEvents();
    }

    TMilliseconds ShowNext()
    {
        const TShownTexts& next = FShown[FNext++ % FShown.size()];
        Activate(&FCopy.Window);
        TPaintWatch watch(&FCopy.Window);
        watch.Arm();
        return TimeOf([&] {
            FCopy.Show(next);
            watch.Wait();
        });
    }

private:
    TPlainCopy FCopy;
    std::vector<TShownTexts> FShown;
    std::size_t FNext = 0;
};

} // namespace vorsinta::bench
