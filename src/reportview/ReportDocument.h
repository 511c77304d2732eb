#pragma once

#include "report/Report.h"

#include <QByteArray>
#include <QPageLayout>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace vorsinta {

// The report laid out for paper: the rich-text document that the PDF writer and the printer
// both draw, so that a printed report and a saved PDF are the same pages.
//
// The text stays text (a PDF holds it selectable and searchable, with its font embedded),
// the tables' columns share the width by their content and wrap names only between words,
// and the chart is drawn as vector graphics in its place in the text.
// The document is laid out for device's page and resolution.
std::unique_ptr<QTextDocument> ReportDocument(const TReport& report, QPagedPaintDevice& device);

// A4 with margins of 15 mm: the PDF's pages, and the printer's until the user chooses others.
// Upright where the matrix's words fit across it, upright or turned (alternatives as rows);
// else across.
QPageLayout ReportPageLayout(const TReport& report);

// Draws the report's pages on a PDF writer or a printer.
void PrintReport(const TReport& report, QPagedPaintDevice& device);

// The report as the bytes of an A4 PDF file whose title is the report's and whose creator
// is this program.
QByteArray ReportPdf(const TReport& report);

} // namespace vorsinta
