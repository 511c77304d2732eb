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
#include "storage/ComUnit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace vorsinta::bench {
namespace {

// The page refreshes its analysis with the committed rank: this lets what it painted be done
// too.
void WaitForTheAnalysis(TFormSol2010&)
{
    QApplication::processEvents(QEventLoop::AllEvents);
}

// The nine-by-nine page shown with the analysis or the help, the given tab in front. The
// worker reports nothing: its thread is not the page's cost.
std::unique_ptr<TFormSol2010> ShownPage(bool analysisShown, int tab)
{
    OpenNineByNine();
    auto page = TForm::CreateForm<TFormSol2010>();
    page->RobustnessWorker->SetCompute(
        [](const TRankMatrix&, std::stop_token) { return std::optional<TRobustness>(); });
    page->Show();
    page->ButAnalysis->setChecked(analysisShown);
    page->TabsAnalysis->setCurrentIndex(tab);
    QApplication::setActiveWindow(page.get());
    QApplication::processEvents();
    return page;
}

// The rank is typed in an editor opened beforehand; the time runs from Enter until the new
// result and the analysis that follows it are on the screen.
void RankCommitted(benchmark::State& state, bool analysisShown, int tab)
{
    const auto page = ShownPage(analysisShown, tab);
    TimeRankCommits(state, *page, [&page] { WaitForTheAnalysis(*page); });
    page->Hide();
}

// A text box of plain Qt, of the size and font of a tab's, showing what that tab showed after
// each of the edits that RankCommitted makes first, each text given whole as plain Qt would.
// What this costs is what Qt needs to show the analysis's words, whoever computes them.
void PlainTextShowsTheSameChange(benchmark::State& state, int tab)
{
    constexpr int Edits = 2 * MatrixSize;
    QStringList texts;
    QPlainTextEdit box;
    {
        const auto page = ShownPage(true, tab);
        auto* tabText = static_cast<QPlainTextEdit*>(page->TabsAnalysis->currentWidget());
        box.setFont(tabText->font());
        box.resize(tabText->size());
        for (int step = 0; step < Edits; ++step) {
            PressEnter(OpenEditorForStep(page->StGSol, step));
            WaitForTheAnalysis(*page);
            texts << tabText->toPlainText();
        }
        page->Hide();
    }
    box.setReadOnly(true);
    box.setPlainText(texts.last());
    box.show();
    QApplication::processEvents();
    TPaintWatch watch(&box);
    int edit = 0;
    for (auto _ : state) {
        watch.Arm();
        box.setPlainText(texts[edit++ % Edits]);
        watch.Wait();
    }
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
void PlainTextShowsWhy(benchmark::State& state)
{
    PlainTextShowsTheSameChange(state, 1);
}
void PlainTextShowsWhatChanges(benchmark::State& state)
{
    PlainTextShowsTheSameChange(state, 2);
}
void PlainTextShowsTheRemarks(benchmark::State& state)
{
    PlainTextShowsTheSameChange(state, 3);
}

} // namespace
} // namespace vorsinta::bench

int main(int argc, char** argv)
{
    using namespace vorsinta::bench;
    Register("RankCommittedWithTheHelp", RankCommittedWithTheHelp);
    Register("RankCommittedWithTheChart", RankCommittedWithTheChart);
    Register("RankCommittedWithWhy", RankCommittedWithWhy);
    Register("RankCommittedWithWhatChanges", RankCommittedWithWhatChanges);
    Register("RankCommittedWithTheRemarks", RankCommittedWithTheRemarks);
    Register("PlainTextShowsWhy", PlainTextShowsWhy);
    Register("PlainTextShowsWhatChanges", PlainTextShowsWhatChanges);
    Register("PlainTextShowsTheRemarks", PlainTextShowsTheRemarks);
    // Beside the bounds: the edit with a text tab against the same edit with the help plus
    // plain Qt showing the same change of that tab's text, the part of the analysis's cost
    // that is the program's.
    return RunGuiAndCheck(
        argc, argv,
        {{"RankCommittedWithTheChart", {"RankCommittedWithTheHelp"}, 1.3},
         {"RankCommittedWithWhy", {"RankCommittedWithTheHelp"}, 1.3},
         {"RankCommittedWithWhatChanges", {"RankCommittedWithTheHelp"}, 1.3},
         {"RankCommittedWithTheRemarks", {"RankCommittedWithTheHelp"}, 1.3}},
        {{"RankCommittedWithWhy", {"RankCommittedWithTheHelp", "PlainTextShowsWhy"}},
         {"RankCommittedWithWhatChanges",
          {"RankCommittedWithTheHelp", "PlainTextShowsWhatChanges"}},
         {"RankCommittedWithTheRemarks",
          {"RankCommittedWithTheHelp", "PlainTextShowsTheRemarks"}}});
}
