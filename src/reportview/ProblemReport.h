#pragma once

#include "report/Report.h"

#include <QDateTime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorsinta {

class TSolElem;

// What the report of the current problem is made from, for the matrix rows as they are held in
// memory (saved or not): the alternatives' names as the problem's readers give them, the problem's
// name from its file, the date and time now as the user's locale writes them. The matrix page and
// the command line both make their reports here, so that the two cannot differ. robustness
// is the figure of these ranks when it is known already (the page's); else it is computed.
TReportSource CurrentProblemReport(const std::vector<TSolElem*>& rows, int LocalACount,
                                   const std::optional<TRobustness>& robustness = std::nullopt);

// The same for the alternatives' names as a page read them at its show: no file is read.
TReportSource CurrentProblemReport(const std::vector<TSolElem*>& rows,
                                   const std::vector<std::string>& alternatives,
                                   const std::optional<TRobustness>& robustness);

// Puts a fixed moment in place of the clock for the reports' date (tests pin it this way);
// nothing brings the clock back.
void PinReportTime(std::optional<QDateTime> moment);

} // namespace vorsinta
