#pragma once

#include "report/Report.h"

#include <QByteArray>

class QTextCursor;

namespace vorsinta {

// The report's chart of shares, drawn by the matrix page's own chart routine in the screen's
// measure (see ReportDrawing.h).

// The chart as a PNG picture twice the size of its screen measure, for the web page.
QByteArray ReportChartPng(const TReport& report);

// Puts the chart into the document at the cursor, as one object across the text's width that
// the document draws with its painter: on a PDF writer or a printer, as vector graphics.
void InsertReportChart(QTextCursor& cursor, const TReport& report);

} // namespace vorsinta
