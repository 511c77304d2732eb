/*
 * Chooses the report format from a file name's extension; one function returns nothing for an
 * unknown extension, the other turns that into an error for the user.
 */
#include "report/ReportFormat.h"

#include "model/Translate.h"
#include "report/ReportError.h"

#include <string>

namespace vorsinta {

std::optional<TReportFormat> ReportFormatOf(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    // Only ASCII letters are lowered, whatever the locale, so ".PDF" matches ".pdf".
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (extension == ".pdf") {
        return TReportFormat::Pdf;
    }
    if (extension == ".html") {
        return TReportFormat::Html;
    }
    if (extension == ".csv") {
        return TReportFormat::Csv;
    }
    // Also reached without an extension, as for a file named just ".pdf".
    return std::nullopt;
}

TReportFormat RequiredReportFormat(const std::filesystem::path& file)
{
    const std::optional<TReportFormat> format = ReportFormatOf(file);
    if (!format) {
        throw EReportError(WithArguments(
            Translate("ReportFormat",
                      "Отчёт сохраняется в файл с расширением .pdf, .html или .csv, а не «%1»."),
            {file.filename().string()}));
    }
    return *format;
}

} // namespace vorsinta
