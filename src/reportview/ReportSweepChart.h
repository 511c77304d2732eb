#pragma once

#include "report/Report.h"

#include <QByteArray>

class QTextCursor;

namespace vorsinta {

// The report's sweep chart, drawn by the tab "Чувствительность"'s own routine, in the screen's
// measure scaled to the device as the chart of shares is (see ReportChart.h).

// The chart as a PNG picture twice the size of its screen measure, for the web page; empty
// when the report has no sweep.
QByteArray ReportSweepPng(const TReport& report);

// Puts the chart into the document at the cursor, as one object across the text's width that
// the document draws with its painter. Expects a report with a sweep.
void InsertReportSweepChart(QTextCursor& cursor, const TReport& report);

} // namespace vorsinta
