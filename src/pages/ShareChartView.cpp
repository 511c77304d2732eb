#include "pages/ShareChartView.h"

#include "model/TextRules.h"

#include <QPainter>
#include <QStringList>

namespace vorsinta {

namespace {

constexpr int Margin = 8;

QString InGuillemets(const QString& name)
{
    return QString::fromStdString(vorsinta::InGuillemets(name.toStdString()));
}

// "Доли альтернатив; первое место — «C»": what the bars show, for a screen reader.
QString AccessibleName(const std::vector<TShareBar>& bars)
{
    QStringList first;
    for (const TShareBar& bar : bars) {
        if (bar.Winner)
            first << InGuillemets(bar.Name);
    }
    QString name = QStringLiteral("Доли альтернатив");
    if (!first.isEmpty())
        name += QStringLiteral("; первое место — ") + first.join(QStringLiteral(", "));
    return name;
}

// One line per bar: "«A» — 28,96 %", the first place marked.
QString AccessibleDescription(const std::vector<TShareBar>& bars)
{
    QStringList lines;
    for (const TShareBar& bar : bars) {
        lines << InGuillemets(bar.Name) + QStringLiteral(" — ") + bar.ShareText +
                     (bar.Winner ? QStringLiteral(", первое место") : QString());
    }
    return lines.join('\n');
}

} // namespace

TShareChartView::TShareChartView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void TShareChartView::SetBars(std::vector<TShareBar> bars)
{
    FBars = std::move(bars);
    setAccessibleName(AccessibleName(FBars));
    setAccessibleDescription(AccessibleDescription(FBars));
    update();
}

void TShareChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawShareChart(painter, QRectF(rect().adjusted(Margin, Margin, -Margin, -Margin)), FBars);
}

} // namespace vorsinta
