#pragma once

#include "report/Report.h"
#include "report/ReportError.h"
#include "report/ReportFormat.h"

#include <filesystem>
#include <string>

namespace vorsinta {

// The bytes of the report in that format. Only the PDF and the HTML page (for its chart) need
// the application's fonts and painting; the CSV table is made without them.
std::string ReportBytes(const TReport& report, TReportFormat format);

// Writes the report to file in the format of its extension, by replacement only, never into
// the data folder (see WriteReportFile): a failure (the folder gone, the disk full, no right
// to write) leaves the file as it was and no other file behind. Throws EReportError for
// another extension and for a failed write.
void WriteReport(const TReport& report, const std::filesystem::path& file);

} // namespace vorsinta
