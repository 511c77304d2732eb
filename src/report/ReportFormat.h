#pragma once

#include <filesystem>
#include <optional>

namespace vorsinta {

enum class TReportFormat { Pdf, Html, Csv };

// The format a report file's extension asks for (.pdf, .html, .csv, in any letter case).
std::optional<TReportFormat> ReportFormatOf(const std::filesystem::path& file);

// The same, throwing EReportError with the text shown to the user for another extension.
TReportFormat RequiredReportFormat(const std::filesystem::path& file);

} // namespace vorsinta
