#include "pages/AnalysisTabs.h"

#include "pages/ShareChartView.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <string>
#include <vector>

namespace vorsinta {

namespace {

enum TTab { ChartTab, WhyTab, ChangeTab, RemarksTab };

QPlainTextEdit* TabText(QWidget* parent)
{
    auto* text = new QPlainTextEdit(parent);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return text;
}

QString Joined(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    return text.join('\n');
}

// Keeps the place the user scrolled to when the text is the same.
void SetText(QPlainTextEdit* edit, const QString& text)
{
    if (edit->toPlainText() != text)
        edit->setPlainText(text);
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
}

void TAnalysisTabs::Show(const TAnalysis& analysis, const std::optional<TRobustness>& robustness,
                         const TAnalysisNames& names)
{
    Chart->SetBars(ShareBars(analysis, names));
    if (analysis.Bar != TAnalysisBar::None) {
        const QString reason = QString::fromStdString(NoAnalysisText(analysis.Bar));
        SetText(Why, reason);
        SetText(Change, reason);
        SetText(Remarks, reason);
        setTabText(RemarksTab, QStringLiteral("Замечания"));
        return;
    }
    SetText(Why, Joined(WhyLines(analysis, names)));
    SetText(Change, Joined(ChangeLines(analysis, robustness, names)));
    SetText(Remarks, Joined(RemarkLines(analysis, names)));
    setTabText(RemarksTab, QString::fromStdString(RemarksTitle(analysis)));
}

} // namespace vorsinta
