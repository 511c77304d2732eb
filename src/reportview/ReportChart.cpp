#include "reportview/ReportChart.h"

#include "chart/ShareChart.h"
#include "reportview/ReportDrawing.h"

#include <QTextFormat>

namespace vorsinta {

namespace {

constexpr qreal LineHeight = 28; // the chart routine's tallest line
constexpr int ChartObjectType = QTextFormat::UserObject + 1;

qreal ChartHeight(const std::vector<TShareBar>& bars)
{
    return LineHeight * static_cast<qreal>(bars.size());
}

TScreenDrawing DrawingOf(std::vector<TShareBar> bars)
{
    return [bars = std::move(bars)](QPainter& painter, const QRectF& area) {
        DrawShareChart(painter, area, bars);
    };
}

} // namespace

QByteArray ReportChartPng(const TReport& report)
{
    const std::vector<TShareBar> bars = ShareBars(report.Analysis, report.Names);
    return ScreenDrawingPng(DrawingOf(bars), ChartHeight(bars));
}

void InsertReportChart(QTextCursor& cursor, const TReport& report)
{
    const std::vector<TShareBar> bars = ShareBars(report.Analysis, report.Names);
    InsertScreenDrawing(cursor, DrawingOf(bars), ChartHeight(bars), ChartObjectType);
}

} // namespace vorsinta
