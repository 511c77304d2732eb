#pragma once

#include "model/AnalysisText.h"
#include "model/Sweep.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

class QFontMetricsF;
class QPainter;

namespace vorsinta {

// The sweep chart: the swept rank 1..10 across, each alternative's share in percent up, one
// polyline per alternative in a colour of the Okabe–Ito palette (told apart by colour-blind
// readers too) and a point shape of its own, a legend of the names at the right. The current rank
// is a solid vertical line marked "сейчас"; every rank where the best choice changes gets a
// dashed line, a marker on the axis and its number in bold; at a rank of an exact tie at the
// top the tied points stand side by side in one frame. The tab "Чувствительность" and the
// report both draw with it, in the painter's font.

// The colour of the alternative at the index (the palette repeats past its end).
QColor SweepColor(std::size_t alternative);

// Where the parts of the chart go in the area: one legend entry per alternative (the
// legend stands at the right), the plot.
struct TSweepLayout {
    std::vector<QRectF> Legend; // per alternative
    QRectF Plot;                // the rectangle the lines are drawn in
};

TSweepLayout SweepLayoutOf(const QFontMetricsF& metrics, const QRectF& area,
                           const std::vector<std::string>& names);

// The name as the legend shows it in its entry: elided when it does not fit.
QString SweepLegendName(const QFontMetricsF& metrics, const QRectF& entry, const QString& name);

void DrawSweepChart(QPainter& painter, const QRectF& area, const TSweep& sweep,
                    const TAnalysisNames& names);

} // namespace vorsinta
