/*
 * Holds one sweep with its names and hands them to DrawSweepChart on each paint, while the same
 * content goes to screen readers as text. SetSweep replaces both values, rebuilds the accessible
 * texts and schedules a repaint; paintEvent and event then work from what it stored. Painting and
 * the tooltip lookup both start from ChartArea, so they share one geometry.
 */
#include "pages/SweepChartView.h"

#include "chart/SweepChart.h"
#include "model/SweepText.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

namespace vorsinta {

namespace {

constexpr int Margin = 8;

} // namespace

TSweepChartView::TSweepChartView(QWidget* parent) : QWidget(parent)
{
    // paintEvent draws nothing without a sweep, so this background fill is what wipes an earlier
    // chart.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TSweepChartView::SetSweep(std::optional<TSweep> sweep, TAnalysisNames names)
{
    FSweep = std::move(sweep);
    FNames = std::move(names);
    // Both texts stay empty without a sweep, which clears those of the sweep shown before.
    QString name;
    QStringList description;
    if (FSweep) {
        name = QString::fromStdString(SweepVerdict(*FSweep, FNames));
        description << QString::fromStdString(SweepTitle(*FSweep, FNames));
        for (const std::string& line : SweepTableLines(*FSweep, FNames)) {
            description << QString::fromStdString(line);
        }
    }
    setAccessibleName(name);
    setAccessibleDescription(description.join('\n'));
    update();
}

QSize TSweepChartView::minimumSizeHint() const
{
    // Ten ranks across and four lines of text up: less would not be read.
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QStringLiteral("10 ")) * 10, metrics.height() * 4};
}

QRectF TSweepChartView::ChartArea() const
{
    // A widget of 400 by 300 gives an area of 384 by 284 that starts at (8, 8).
    return QRectF(rect().adjusted(Margin, Margin, -Margin, -Margin));
}

// Over a legend entry whose name is cut short, the whole name.
bool TSweepChartView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !FSweep) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QFontMetricsF metrics(font());
    const TSweepLayout layout = SweepLayoutOf(metrics, ChartArea(), FNames.Alternatives);
    // The index has to be valid in both lists, so the shorter one ends the loop.
    for (std::size_t j = 0; j < layout.Legend.size() && j < FNames.Alternatives.size(); ++j) {
        const QString name = QString::fromStdString(FNames.Alternatives[j]);
        // SweepLegendName gives the name as it fits the entry; when that equals the full name,
        // nothing is cut and no tooltip is needed.
        if (layout.Legend[j].contains(help->pos()) &&
            SweepLegendName(metrics, layout.Legend[j], name) != name) {
            QToolTip::showText(help->globalPos(), name, this);
            return true;
        }
    }
    // Takes away a tip still open from another entry. The event is ignored because no tip is shown
    // here, and true keeps it from the base class.
    QToolTip::hideText();
    event->ignore();
    return true;
}

void TSweepChartView::paintEvent(QPaintEvent*)
{
    if (!FSweep) {
        return;
    }
    QPainter painter(this);
    DrawSweepChart(painter, ChartArea(), *FSweep, FNames);
}

} // namespace vorsinta
