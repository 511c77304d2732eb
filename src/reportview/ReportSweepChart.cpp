#include "reportview/ReportSweepChart.h"

#include "chart/SweepChart.h"
#include "reportview/ReportDrawing.h"

#include <QTextFormat>

namespace vorsinta {

namespace {

constexpr qreal ChartHeight = 260; // in the screen's measure
constexpr int SweepObjectType = QTextFormat::UserObject + 2;

TScreenDrawing DrawingOf(const TReport& report)
{
    return [sweep = *report.Sweep, names = report.Names](QPainter& painter, const QRectF& area) {
        DrawSweepChart(painter, area, sweep, names);
    };
}

} // namespace

QByteArray ReportSweepPng(const TReport& report)
{
    if (!report.Sweep) {
        return {};
    }
    return ScreenDrawingPng(DrawingOf(report), ChartHeight);
}

void InsertReportSweepChart(QTextCursor& cursor, const TReport& report)
{
    InsertScreenDrawing(cursor, DrawingOf(report), ChartHeight, SweepObjectType);
}

} // namespace vorsinta
