/*
 * Paints share bars and gives screen readers the same content as text. SetBars is where new data
 * enters: it stores the bars, rebuilds both accessible texts from them and asks for a repaint, and
 * paintEvent later draws from the stored bars.
 */
#include "pages/ShareChartView.h"

#include "pages/PageWidgets.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

namespace vorsinta {

namespace {

constexpr int Margin = 8;

// "Доли альтернатив; первое место — «C»": what the bars show, for a screen reader.
QString AccessibleName(const std::vector<TShareBar>& bars)
{
    // Several winners are all listed, as "«A», «C»"; with none, the title stays without a first
    // place.
    QStringList first;
    for (const TShareBar& bar : bars) {
        if (bar.Winner) {
            first << InGuillemets(bar.Name);
        }
    }
    if (first.isEmpty()) {
        return QCoreApplication::translate("ShareChartView", "Доли альтернатив");
    }
    return QCoreApplication::translate("ShareChartView", "Доли альтернатив; первое место — %1")
        .arg(first.join(QStringLiteral(", ")));
}

// One line per bar: "«A» — 28,96 %", the first place marked.
QString AccessibleDescription(const std::vector<TShareBar>& bars)
{
    QStringList lines;
    for (const TShareBar& bar : bars) {
        // Both values go into one arg call, which fills the places in a single pass, so a "%2"
        // inside a bar's name stays as text.
        lines << (bar.Winner
                      ? QCoreApplication::translate("ShareChartView", "%1 — %2, первое место")
                      : QStringLiteral("%1 — %2"))
                     .arg(InGuillemets(bar.Name), bar.ShareText);
    }
    return lines.join('\n');
}

} // namespace

TShareChartView::TShareChartView(QWidget* parent) : QWidget(parent)
{
    // Qt fills the widget with the palette's Base colour before paintEvent, which therefore draws
    // only the chart.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void TShareChartView::SetBars(std::vector<TShareBar> bars)
{
    FBars = std::move(bars);
    setAccessibleName(AccessibleName(FBars));
    setAccessibleDescription(AccessibleDescription(FBars));
    // Only schedules the painting, so several calls in a row can end in one repaint.
    update();
}

void TShareChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The margin comes off all four sides: a widget of 200 by 100 leaves 184 by 84 for the chart.
    DrawShareChart(painter, QRectF(rect().adjusted(Margin, Margin, -Margin, -Margin)), FBars);
}

} // namespace vorsinta
