/*
 * Makes the report's bytes in the format that the file's extension asks for, then hands them to
 * the writer. The bytes are complete before writing starts, so a failure in making them leaves the
 * target untouched.
 */
#include "reportview/ReportFile.h"

#include "report/ReportCsv.h"
#include "report/ReportHtml.h"
#include "report/ReportWrite.h"
#include "reportview/ReportChart.h"
#include "reportview/ReportDocument.h"
#include "reportview/ReportSweepChart.h"
#include "storage/ComUnit.h"

namespace vorsinta {

std::string ReportBytes(const TReport& report, TReportFormat format)
{
    switch (format) {
    case TReportFormat::Pdf:
        return ReportPdf(report).toStdString();
    case TReportFormat::Html:
        // For a report without a sweep the second picture is empty.
        return ReportHtml(report, ReportChartPng(report).toStdString(),
                          ReportSweepPng(report).toStdString());
    case TReportFormat::Csv:
        return ReportCsv(report);
    }
    return {};
}

void WriteReport(const TReport& report, const std::filesystem::path& file)
{
    WriteReportFile(file, ReportBytes(report, RequiredReportFormat(file)), DataFolder);
}

} // namespace vorsinta
