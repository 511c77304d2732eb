// The evaluation matrix of nine criteria and nine alternatives: its first show, a rank
// committed with Enter with the help shown and with each tab of the analysis in front, and the
// robustness figure after an edit; each beside plain Qt in the page's places showing the same
// texts.
#include "MatrixBench.h"

#include <fstream>
#include <iterator>

namespace vorsinta::bench {
namespace {

TMilliseconds MatrixPageFirstShow()
{
    auto page = TForm::CreateForm<TFormSol2010>();
    TPaintWatch watch(page.get());
    watch.Arm();
    const TMilliseconds time = TimeOf([&] {
        page->Show();
        watch.Wait();
    });
    // Taking the page apart (its analysis stopped) is not its show.
    page->Hide();
    QApplication::processEvents();
    return time;
}

// Plain Qt reads the file once and shows in the page's places what the page showed at its
// first show.
class TPlainFirstShow {
public:
    explicit TPlainFirstShow(QWidget* page) : FPage(page), FShown(TPlainCopy(page).Take()) {}

    TMilliseconds Show() const
    {
        TPlainCopy plain(FPage);
        TPaintWatch watch(&plain.Window);
        watch.Arm();
        return TimeOf([&] {
            std::ifstream file(CurrentProblemPath, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(file)), {});
            KeepResult(bytes);
            plain.Show(FShown);
            plain.Window.show();
            watch.Wait();
        });
    }

private:
    QWidget* FPage;
    TShownTexts FShown;
};

} // namespace
} // namespace vorsinta::bench

int main(int argc, char** argv)
{
    using namespace vorsinta::bench;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    const auto firstShown = ShownNineByNine(false);
    const TPlainFirstShow plainFirstShow(firstShown.get());
    firstShown->Hide();

    const char* const tabs[] = {"TheChart", "Why", "WhatChanges", "TheRemarks"};
    TEditedPage withTheHelp{ShownNineByNine(false)};
    TPlainEdits plainWithTheHelp(withTheHelp);
    std::vector<TTimed> timed{
        {"MatrixPageFirstShow", MatrixPageFirstShow},
        {"PlainMatrixFirstShow", [&] { return plainFirstShow.Show(); }},
        {"RankCommittedWithTheHelp", [&] { return CommitRank(withTheHelp).Shown; }},
        {"PlainEditWithTheHelp", [&] { return plainWithTheHelp.ShowNext(); }},
        {"RobustnessFigureShown", [&] { return CommitRank(withTheHelp).FigureShown; }}};
    std::vector<TReport> reports{{"MatrixPageFirstShow", {"PlainMatrixFirstShow"}},
                                 {"RankCommittedWithTheHelp", {"PlainEditWithTheHelp"}}};
    std::vector<TTimeBound> bounds{{"MatrixPageFirstShow", PageShowBound},
                                   {"RankCommittedWithTheHelp", EditBound},
                                   {"RobustnessFigureShown", RobustnessFigureBound}};

    std::vector<std::unique_ptr<TEditedPage>> withTab;
    std::vector<std::unique_ptr<TPlainEdits>> plainWithTab;
    for (int tab = 0; tab < 4; ++tab) {
        const std::string edit = std::string("RankCommittedWith") + tabs[tab];
        const std::string plain = std::string("PlainEditWith") + tabs[tab];
        TEditedPage& page = *withTab.emplace_back(new TEditedPage{ShownNineByNine(true, tab)});
        TPlainEdits& plainEdits = *plainWithTab.emplace_back(new TPlainEdits(page));
        timed.push_back({edit, [&page] { return CommitRank(page).Shown; }});
        timed.push_back({plain, [&plainEdits] { return plainEdits.ShowNext(); }});
        bounds.push_back({edit, EditBound});
        reports.push_back({edit, {plain}});
        // Also against the edit with the help: plain Qt has no widget for the chart, which
        // the program draws itself.
        reports.push_back({edit, {"RankCommittedWithTheHelp"}});
    }
    return RunAndCheck(timed, reports, bounds);
}
