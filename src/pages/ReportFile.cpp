/*
 * Turns a report into bytes in the format its file extension names and puts them in place of the
 * target file. WriteReport drives the chain: extension to format, format to renderer, and only
 * then the write, so a refused extension ends the work before the disk is touched. System errors
 * come out as EReportError with a Russian reason, while other exceptions pass through as they are.
 */
#include "pages/ReportFile.h"

#include "pages/ReportChart.h"
#include "pages/ReportDocument.h"
#include "pages/ReportSweepChart.h"
#include "report/ReportCsv.h"
#include "report/ReportHtml.h"
#include "storage/AtomicFile.h"

#include <QString>
#include <cerrno>
#include <system_error>

namespace vorsinta {

namespace {

std::string Lowered(const std::string& text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

// The system's reasons a user meets, in Russian; any other in the system's own words.
std::string ReasonOf(const std::system_error& error)
{
    switch (error.code().value()) {
    case ENOENT:
    case ENOTDIR:
        return "такой папки нет";
    case EACCES:
    case EPERM:
        return "нет права на запись в эту папку";
    case ENOSPC:
    case EDQUOT:
        return "на диске не осталось места";
    case EROFS:
        return "диск доступен только для чтения";
    case EISDIR:
        return "на этом месте стоит папка";
    default:
        return error.code().message();
    }
}

std::string Quoted(const std::filesystem::path& file)
{
    return "«" + file.string() + "»";
}

} // namespace

std::optional<TReportFormat> ReportFormatOf(const std::filesystem::path& file)
{
    // The extension is the last suffix with its dot: "plan.v2.PDF" gives ".pdf", while a name
    // without a dot gives an empty string and so no format.
    const std::string extension = Lowered(file.extension().string());
    if (extension == ".pdf")
        return TReportFormat::Pdf;
    if (extension == ".html")
        return TReportFormat::Html;
    if (extension == ".csv")
        return TReportFormat::Csv;
    return std::nullopt;
}

TReportFormat RequiredReportFormat(const std::filesystem::path& file)
{
    const std::optional<TReportFormat> format = ReportFormatOf(file);
    if (!format)
        throw EReportError("Отчёт сохраняется в файл с расширением .pdf, .html или .csv, а не " +
                           Quoted(file.filename()) + ".");
    return *format;
}

std::string ReportBytes(const TReport& report, TReportFormat format)
{
    switch (format) {
    case TReportFormat::Pdf:
        return ReportPdf(report).toStdString();
    case TReportFormat::Html:
        return ReportHtml(report, ReportChartPng(report).toStdString(),
                          ReportSweepPng(report).toStdString());
    case TReportFormat::Csv:
        return ReportCsv(report);
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

void WriteReport(const TReport& report, const std::filesystem::path& file)
{
    // The whole report is built in memory before the try block, so a renderer that throws leaves
    // the file untouched and its error is not reworded as a failed write, unless it throws inside
    // ReplaceFile or ReadFileState.
    const std::string bytes = ReportBytes(report, RequiredReportFormat(file));
    try {
        ReplaceFile(file, bytes, ReadFileState(file));
    } catch (const std::system_error& error) {
        throw EReportError("Не удалось записать отчёт " + Quoted(file) + ": " + ReasonOf(error) +
                           ".");
    }
}

} // namespace vorsinta
