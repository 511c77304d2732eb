/*
 * Stacks a title line, the chart and a verdict line, and gives the two lines the height of their
 * wrapped text. Show fills all three from one sweep. It and resizeEvent both end in FitLines,
 * because a new text and a new width each change the height a line needs.
 */
#include "pages/SweepPanel.h"

#include "model/SweepText.h"
#include "pages/SweepChartView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vorsinta {

namespace {

QLabel* WrappedLine(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    // Text that looks like markup is shown as it was typed.
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(8, 2, 8, 2);
    return label;
}

} // namespace

TSweepPanel::TSweepPanel(QWidget* parent) : QWidget(parent)
{
    Title = WrappedLine(this);
    Chart = new TSweepChartView(this);
    Verdict = WrappedLine(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(0);
    layout->addWidget(Title);
    // The chart alone has a stretch factor, so spare height goes to it.
    layout->addWidget(Chart, 1);
    layout->addWidget(Verdict);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void TSweepPanel::Show(const std::optional<TSweep>& sweep, const TAnalysisNames& names,
                       const QString& noSweepText)
{
    Title->setText(sweep ? QString::fromStdString(SweepTitle(*sweep, names)) : noSweepText);
    Verdict->setText(sweep ? QString::fromStdString(SweepVerdict(*sweep, names)) : QString());
    Chart->SetSweep(sweep, names);
    FitLines();
}

void TSweepPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitLines();
}

void TSweepPanel::FitLines()
{
    for (QLabel* line : {Title, Verdict}) {
        // The verdict is empty without a sweep and then takes no height, where a label would
        // otherwise keep room for a blank line.
        line->setFixedHeight(line->text().isEmpty() ? 0 : line->heightForWidth(width()));
    }
}

} // namespace vorsinta
