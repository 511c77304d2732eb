// A rank committed on the evaluation matrix of nine criteria and nine alternatives with the
// analysis shown, against the same edit with the help text in its place: the cost the
// analysis adds on the user-interface thread, the robustness computed beside it left out.
// Each of the four tabs is measured in front, against the same bound.
#include "BenchFiles.h"
#include "GuiBench.h"
#include "MatrixBench.h"

#include "grid/StGColl.h"
#include "pages/AnalysisTabs.h"
#include "pages/RobustnessWorker.h"
#include "pages/Sol2010.h"
#include "platform/AfterPaint.h"
#include "storage/ComUnit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace vorsinta::bench {
namespace {

// The rank is typed in an editor opened beforehand; the time runs from Enter until the new
// result is on the screen. The worker reports nothing: its thread is not the page's cost.
void RankCommitted(benchmark::State& state, bool analysisShown, int tab)
{
    OpenNineByNine();
    const auto page = TForm::CreateForm<TFormSol2010>();
    page->RobustnessWorker->SetCompute(
        [](const TRankMatrix&, std::stop_token) { return std::optional<TRobustness>(); });
    page->Show();
    page->ButAnalysis->setChecked(analysisShown);
    page->TabsAnalysis->setCurrentIndex(tab);
    QApplication::setActiveWindow(page.get());
    QApplication::processEvents();
    // The page refreshes its analysis after the cell and the result are painted: the time runs
    // on until that refresh and what it painted are done too.
    TimeRankCommits(state, *page, [&page] {
        bool analysed = false;
        RunAfterPendingPaints(page.get(), [&analysed] { analysed = true; });
        while (!analysed)
            QApplication::processEvents(QEventLoop::AllEvents);
        QApplication::processEvents(QEventLoop::AllEvents);
    });
    page->Hide();
}

void RankCommittedWithTheHelp(benchmark::State& state)
{
    RankCommitted(state, false, 0);
}
void RankCommittedWithTheChart(benchmark::State& state)
{
    RankCommitted(state, true, 0);
}
void RankCommittedWithWhy(benchmark::State& state)
{
    RankCommitted(state, true, 1);
}
void RankCommittedWithWhatChanges(benchmark::State& state)
{
    RankCommitted(state, true, 2);
}
void RankCommittedWithTheRemarks(benchmark::State& state)
{
    RankCommitted(state, true, 3);
}

} // namespace
} // namespace vorsinta::bench

int main(int argc, char** argv)
{
    using namespace vorsinta::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Register("RankCommittedWithTheHelp", RankCommittedWithTheHelp);
    Register("RankCommittedWithTheChart", RankCommittedWithTheChart);
    Register("RankCommittedWithWhy", RankCommittedWithWhy);
    Register("RankCommittedWithWhatChanges", RankCommittedWithWhatChanges);
    Register("RankCommittedWithTheRemarks", RankCommittedWithTheRemarks);
    benchmark::Initialize(&argc, argv);
    TFastestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.CheckRatios(
               {{"RankCommittedWithTheChart", {"RankCommittedWithTheHelp"}, 1.3},
                {"RankCommittedWithWhy", {"RankCommittedWithTheHelp"}, 1.3},
                {"RankCommittedWithWhatChanges", {"RankCommittedWithTheHelp"}, 1.3},
                {"RankCommittedWithTheRemarks", {"RankCommittedWithTheHelp"}, 1.3}})
               ? 0
               : 1;
}
