#pragma once

#include "report/Report.h"

#include <string>
#include <string_view>

namespace vorsinta {

// The report as one self-contained UTF-8 web page: the chart travels inside it as a PNG
// picture in a data address, so that the file opens in a browser with no other file.
// chartPng holds the picture's bytes; with none the page has no chart. sweepPng is the sweep
// chart's, shown in the section "Чувствительность".
std::string ReportHtml(const TReport& report, std::string_view chartPng,
                       std::string_view sweepPng = {});

// Text with the characters that HTML gives a meaning (& < > ") written as references.
std::string HtmlEscaped(std::string_view text);

} // namespace vorsinta
