#pragma once

#include "report/Report.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace vorsinta {

enum class TReportFormat { Pdf, Html, Csv };

// A report could not be written; what() is the Russian text shown to the user.
class EReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The format a report file's extension asks for (.pdf, .html, .csv, in any letter case).
std::optional<TReportFormat> ReportFormatOf(const std::filesystem::path& file);

// The same, throwing EReportError with the text shown to the user for another extension.
TReportFormat RequiredReportFormat(const std::filesystem::path& file);

// The bytes of the report in that format.
std::string ReportBytes(const TReport& report, TReportFormat format);

// Writes the report to file in the format of its extension, through a temporary file beside
// it that is then renamed over it, as the problem files are written: a failure (the folder
// gone, the disk full, no right to write) leaves the file as it was and no other file behind.
// Throws EReportError for another extension and for a failed write.
void WriteReport(const TReport& report, const std::filesystem::path& file);

} // namespace vorsinta
