#pragma once

#include "report/Report.h"

#include <QByteArray>

class QTextCursor;

namespace vorsinta {

// The report's chart of shares, drawn by the matrix page's own chart routine.
//
// The routine measures in pixels of a screen (96 to the inch); on paper it draws in that
// measure scaled to the device, with the text in a font of pixel size, so that the chart
// has the same proportions on the screen, in a PDF and on a printer.

// The chart as a PNG picture twice the size of its screen measure, for the web page.
QByteArray ReportChartPng(const TReport& report);

// Puts the chart into the document at the cursor, as one object across the text's width that
// the document draws with its painter: on a PDF writer or a printer, as vector graphics.
void InsertReportChart(QTextCursor& cursor, const TReport& report);

} // namespace vorsinta
