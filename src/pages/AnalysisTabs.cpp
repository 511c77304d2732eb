/*
 * Keeps copies of the latest analysis, robustness, names and sweep, and fills from them only the
 * tab in front. Show and a change of tab both lead to FillCurrentTab; ShowSweep leads there only
 * while the sweep tab is in front. A tab behind may therefore hold old content until it is brought
 * forward.
 */
#include "pages/AnalysisTabs.h"

#include "pages/PageWidgets.h"
#include "pages/ScenarioPanel.h"
#include "pages/ShareChartView.h"
#include "pages/SweepPanel.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTabBar>
#include <string>
#include <vector>

namespace vorsinta {

namespace {

// The values are the tab indexes, used both for insertion and for comparison with currentIndex.
// The tabs must be inserted in this order, since insertTab appends when an index is beyond the
// end.
enum TTab { ChartTab, WhyTab, ChangeTab, RemarksTab, SweepTab, ScenariosTab };

// The six titles fit the tab bar at the page's normal width with a tighter padding than
// the style's own, so that none is hidden behind the scroll buttons.
const QString TabBarStyle = QStringLiteral("QTabBar::tab { padding: 3px 5px; }");

QPlainTextEdit* TabText(QWidget* parent)
{
    auto* text = new QPlainTextEdit(parent);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setUndoRedoEnabled(false);
    return text;
}

QStringList Lines(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines) {
        text << QString::fromStdString(line);
    }
    return text;
}

} // namespace

TAnalysisTabs::TAnalysisTabs(QWidget* parent) : QTabWidget(parent)
{
    // The tabs widget is the parent and Qt deletes the children with it; the pointer members do
    // not own them.
    Chart = new TShareChartView(this);
    Why = TabText(this);
    Change = TabText(this);
    Remarks = TabText(this);
    insertTab(ChartTab, Chart, tr("Диаграмма"));
    insertTab(WhyTab, Why, tr("Почему"));
    insertTab(ChangeTab, Change, tr("Что изменит выбор"));
    insertTab(RemarksTab, Remarks, tr("Замечания"));
    Sweep = new TSweepPanel(this);
    insertTab(SweepTab, Sweep, tr("Чувствительность"));
    // A text tab is named for a screen reader as its tab is titled; the chart names itself.
    for (const int tab : {WhyTab, ChangeTab, RemarksTab, SweepTab}) {
        widget(tab)->setAccessibleName(tabText(tab));
    }
    // Inserted after the loop above, which therefore cannot include ScenariosTab: widget() would
    // still return null for it.
    Scenarios = new TScenarioPanel(this);
    Scenarios->setObjectName(QStringLiteral("Scenarios"));
    insertTab(ScenariosTab, Scenarios, tr("Сценарии"));
    tabBar()->setStyleSheet(TabBarStyle);
    // Connected last because inserting the first tab already changes the current index; an earlier
    // connection would run a fill in the middle of construction.
    connect(this, &QTabWidget::currentChanged, this, [this] { FillCurrentTab(); });
}

void TAnalysisTabs::Show(const TAnalysis& analysis, const std::optional<TRobustness>& robustness,
                         const TAnalysisNames& names)
{
    // Copied because the other tabs are filled later, when the caller's objects may be gone.
    FAnalysis = analysis;
    FRobustness = robustness;
    FNames = names;
    const QString remarksTitle = analysis.Bar == TAnalysisBar::None
                                     ? QString::fromStdString(RemarksTitle(analysis))
                                     : tr("Замечания");
    // The accessible name has to follow the title, as the constructor set it from the title at the
    // start.
    if (tabText(RemarksTab) != remarksTitle) {
        setTabText(RemarksTab, remarksTitle);
        Remarks->setAccessibleName(remarksTitle);
    }
    FillCurrentTab();
}

void TAnalysisTabs::ShowSweep(std::optional<TSweep> sweep)
{
    SetSweep(std::move(sweep));
    if (currentIndex() == SweepTab) {
        FillCurrentTab();
    }
}

void TAnalysisTabs::FillCurrentTab()
{
    const int tab = currentIndex();
    // The three panels are served first, whatever Bar says; the check of Bar further down covers
    // the text tabs only.
    if (tab == ChartTab) {
        Chart->SetBars(ShareBars(FAnalysis, FNames));
        return;
    }
    if (tab == SweepTab) {
        Sweep->Show(FSweep, FNames, QString::fromStdString(NoAnalysisText(FAnalysis.Bar)));
        return;
    }
    if (tab == ScenariosTab) {
        Scenarios->Fill(FNames);
        return;
    }
    // Whatever index is left falls to Remarks, so a new tab needs its own branch before this line
    // or its fill would overwrite the remarks.
    QPlainTextEdit* text = tab == WhyTab ? Why : tab == ChangeTab ? Change : Remarks;
    if (FAnalysis.Bar != TAnalysisBar::None) {
        ReplaceMemoLines(text, {QString::fromStdString(NoAnalysisText(FAnalysis.Bar))});
        return;
    }
    if (tab == WhyTab) {
        ReplaceMemoLines(Why, Lines(WhyLines(FAnalysis, FNames)));
    } else if (tab == ChangeTab) {
        // Robustness may still be empty here; its result appears through a later call of Show.
        ReplaceMemoLines(Change, Lines(ChangeLines(FAnalysis, FRobustness, FNames)));
    } else {
        ReplaceMemoLines(Remarks, Lines(RemarkLines(FAnalysis, FNames)));
    }
}

} // namespace vorsinta
