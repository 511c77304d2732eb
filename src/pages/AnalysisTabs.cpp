#include "pages/AnalysisTabs.h"

#include "pages/ShareChartView.h"
#include "pages/SweepPanel.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace vorsinta {

namespace {

enum TTab { ChartTab, WhyTab, ChangeTab, RemarksTab, SweepTab };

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
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    return text;
}

std::size_t CommonPrefix(const QStringList& a, const QStringList& b, std::size_t limit)
{
    std::size_t k = 0;
    while (k < limit && a[static_cast<qsizetype>(k)] == b[static_cast<qsizetype>(k)])
        ++k;
    return k;
}

std::size_t CommonSuffix(const QStringList& a, const QStringList& b, std::size_t limit)
{
    std::size_t k = 0;
    while (k < limit && a[a.size() - 1 - static_cast<qsizetype>(k)] ==
                            b[b.size() - 1 - static_cast<qsizetype>(k)])
        ++k;
    return k;
}

// Keeps the shaped glyphs of every line once laid out. Without it Qt shapes each line again at
// every paint (and again to place the cursor after an edit), which was most of what a refresh
// of a tab cost; the glyphs of a few screens of text take little memory.
void KeepShapedGlyphs(QTextDocument* document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

// Replaces only the lines that changed, or, where lines come or go, those between the first
// and the last that changed: after an edit most of a text stays, and laying out and painting a
// whole new text would cost the edit more than the rest of its work. The place the user scrolled to
// stays too.
void ReplaceLines(QPlainTextEdit* edit, const QStringList& lines)
{
    QTextDocument* document = edit->document();
    QStringList old;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        old << block.text();
    const auto oldCount = static_cast<std::size_t>(old.size());
    const auto newCount = static_cast<std::size_t>(lines.size());
    const std::size_t shorter = std::min(oldCount, newCount);
    const std::size_t prefix = CommonPrefix(old, lines, shorter);
    const std::size_t suffix = CommonSuffix(old, lines, shorter - prefix);
    if (prefix + suffix == oldCount && oldCount == newCount)
        return;
    if (prefix + suffix == oldCount || prefix + suffix == newCount) {
        edit->setPlainText(lines.join('\n')); // lines only added or only taken away
        return;
    }
    QTextCursor cursor(document);
    if (oldCount == newCount) {
        // Line by line: of a text of equal length mostly a few lines here and there change.
        QTextBlock block = document->findBlockByNumber(static_cast<int>(prefix));
        for (std::size_t k = prefix; k < newCount - suffix; ++k, block = block.next()) {
            const QString& line = lines[static_cast<qsizetype>(k)];
            if (block.text() == line)
                continue;
            cursor.setPosition(block.position());
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.insertText(line);
        }
        return;
    }
    const QTextBlock first = document->findBlockByNumber(static_cast<int>(prefix));
    const QTextBlock last = document->findBlockByNumber(static_cast<int>(oldCount - suffix - 1));
    cursor.setPosition(first.position());
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(
        lines
            .mid(static_cast<qsizetype>(prefix), static_cast<qsizetype>(newCount - prefix - suffix))
            .join('\n'));
}

// New lines get their glyphs kept as well.
void SetLines(QPlainTextEdit* edit, const QStringList& lines)
{
    ReplaceLines(edit, lines);
    KeepShapedGlyphs(edit->document());
}

} // namespace

TAnalysisTabs::TAnalysisTabs(QWidget* parent) : QTabWidget(parent)
{
    Chart = new TShareChartView(this);
    Why = TabText(this);
    Change = TabText(this);
    Remarks = TabText(this);
    insertTab(ChartTab, Chart, QStringLiteral("Диаграмма"));
    insertTab(WhyTab, Why, QStringLiteral("Почему"));
    insertTab(ChangeTab, Change, QStringLiteral("Что изменит выбор"));
    insertTab(RemarksTab, Remarks, QStringLiteral("Замечания"));
    Sweep = new TSweepPanel(this);
    insertTab(SweepTab, Sweep, QStringLiteral("Чувствительность"));
    connect(this, &QTabWidget::currentChanged, this, [this] { FillCurrentTab(); });
}

void TAnalysisTabs::Show(const TAnalysis& analysis, const std::optional<TRobustness>& robustness,
                         const TAnalysisNames& names)
{
    FAnalysis = analysis;
    FRobustness = robustness;
    FNames = names;
    const QString remarksTitle = analysis.Bar == TAnalysisBar::None
                                     ? QString::fromStdString(RemarksTitle(analysis))
                                     : QStringLiteral("Замечания");
    if (tabText(RemarksTab) != remarksTitle)
        setTabText(RemarksTab, remarksTitle);
    FillCurrentTab();
}

void TAnalysisTabs::ShowSweep(std::optional<TSweep> sweep)
{
    SetSweep(std::move(sweep));
    if (currentIndex() == SweepTab)
        FillCurrentTab();
}

void TAnalysisTabs::FillCurrentTab()
{
    const int tab = currentIndex();
    if (tab == ChartTab) {
        Chart->SetBars(ShareBars(FAnalysis, FNames));
        return;
    }
    if (tab == SweepTab) {
        Sweep->Show(FSweep, FNames, QString::fromStdString(NoAnalysisText(FAnalysis.Bar)));
        return;
    }
    QPlainTextEdit* text = tab == WhyTab ? Why : tab == ChangeTab ? Change : Remarks;
    if (FAnalysis.Bar != TAnalysisBar::None) {
        SetLines(text, {QString::fromStdString(NoAnalysisText(FAnalysis.Bar))});
        return;
    }
    if (tab == WhyTab)
        SetLines(Why, Lines(WhyLines(FAnalysis, FNames)));
    else if (tab == ChangeTab)
        SetLines(Change, Lines(ChangeLines(FAnalysis, FRobustness, FNames)));
    else
        SetLines(Remarks, Lines(RemarkLines(FAnalysis, FNames)));
}

} // namespace vorsinta
