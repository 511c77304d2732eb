#pragma once

#include "report/Report.h"

#include <string>
#include <string_view>

namespace vorsinta {

// The report as a spreadsheet's table, in blocks parted by an empty record: the problem,
// the matrix, the shares with the exact scores, the best choice (every alternative of the
// greatest exact score), the robustness, the smallest change that gives another best choice
// and the table of the sweep; in place of the last three, why the matrix cannot be analysed. The
// separator is
// ";" where the decimal separator is a comma (a spreadsheet of such a locale splits on it and
// reads "34,64" as a number), "," otherwise.
std::string ReportCsv(const TReport& report);

// The field separator for that decimal separator.
char CsvSeparatorFor(std::string_view decimalSeparator);

} // namespace vorsinta
