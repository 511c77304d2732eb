/*
 * Turns an analysis into one bar per alternative and paints the bars as rows of name, bar and
 * percentage. ShareBars does the conversion; DrawShareChart only lays out and paints the bars it
 * is given. The column widths are measured from the bars' own texts before the first row is drawn,
 * which keeps the rows aligned.
 */
#include "chart/ShareChart.h"

#include "platform/Colors.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace vorsinta {

namespace {

constexpr qreal Gap = 6;
constexpr qreal MaxLineHeight = 28;
constexpr qreal NameShare = 0.35; // of the width at most, for the names

// The member pointer picks which text column to measure; an empty list gives 0.
qreal WidestText(const QFontMetricsF& metrics, const std::vector<TShareBar>& bars,
                 QString TShareBar::*text)
{
    qreal widest = 0;
    for (const TShareBar& bar : bars) {
        widest = std::max(widest, metrics.horizontalAdvance(bar.*text));
    }
    return widest;
}

// The name whole where its width fits, as the widest name always does.
QString ShownName(const QFontMetricsF& metrics, const QString& name, qreal width)
{
    if (metrics.horizontalAdvance(name) <= width) {
        return name;
    }
    return metrics.elidedText(name, Qt::ElideRight, width);
}

double GreatestShare(const std::vector<TShareBar>& bars)
{
    double greatest = 0;
    for (const TShareBar& bar : bars) {
        greatest = std::max(greatest, bar.Percent);
    }
    return greatest;
}

} // namespace

std::vector<TShareBar> ShareBars(const TAnalysis& analysis, const TAnalysisNames& names)
{
    std::vector<TShareBar> bars;
    for (std::size_t j = 0; j < analysis.Percent.size(); ++j) {
        TShareBar bar;
        // An alternative without a name keeps its bar and gets an empty label.
        bar.Name = j < names.Alternatives.size() ? QString::fromStdString(names.Alternatives[j])
                                                 : QString();
        bar.Percent = static_cast<double>(analysis.Percent[j]);
        bar.ShareText = QString::fromStdString(PercentText(analysis.Percent[j], names));
        bar.Winner = std::find(analysis.Top.begin(), analysis.Top.end(), j) != analysis.Top.end();
        bars.push_back(bar);
    }
    return bars;
}

void DrawShareChart(QPainter& painter, const QRectF& area, const std::vector<TShareBar>& bars)
{
    if (bars.empty() || area.isEmpty()) {
        return;
    }
    painter.save();
    const QFontMetricsF metrics(painter.font());
    const qreal nameWidth =
        std::min(WidestText(metrics, bars, &TShareBar::Name), area.width() * NameShare);
    const qreal shareWidth = WidestText(metrics, bars, &TShareBar::ShareText);
    const qreal barLeft = area.left() + nameWidth + Gap;
    // What the names, the shares and two gaps leave for the bars: 400 wide with names of 100 and
    // shares of 50 gives 238. Zero, not negative, in a narrow area.
    const qreal longest = std::max<qreal>(0, area.right() - barLeft - Gap - shareWidth);
    // Ten bars in a height of 200 get 20 each; three would get 66, are held to 28 and leave the
    // rest empty below.
    const qreal lineHeight =
        std::min(MaxLineHeight, area.height() / static_cast<qreal>(bars.size()));
    const qreal barHeight = std::max<qreal>(1, lineHeight - Gap);
    const double greatest = GreatestShare(bars);

    for (std::size_t k = 0; k < bars.size(); ++k) {
        const TShareBar& bar = bars[k];
        const qreal top = area.top() + lineHeight * static_cast<qreal>(k);
        const QRectF line(area.left(), top, area.width(), lineHeight);
        const QRectF nameRect(area.left(), top, nameWidth, lineHeight);
        painter.setPen(Qt::black);
        painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                         ShownName(metrics, bar.Name, nameWidth));

        // With 238 for a greatest share of 45, a share of 22.5 gets 119. When all shares are 0 the
        // test avoids dividing by zero.
        const qreal length = greatest > 0 ? longest * bar.Percent / greatest : 0;
        const QRectF barRect(barLeft, line.center().y() - barHeight / 2, length, barHeight);
        painter.setBrush(ColorToQColor(bar.Winner ? clLime : clAqua));
        painter.drawRect(barRect);

        const QRectF shareRect(barLeft + length + Gap, top, shareWidth + Gap, lineHeight);
        painter.drawText(shareRect, Qt::AlignLeft | Qt::AlignVCenter, bar.ShareText);
    }
    painter.restore();
}

} // namespace vorsinta
