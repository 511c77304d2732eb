#pragma once

#include "report/Report.h"

#include <QDateTime>
#include <cstddef>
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

// The same for the alternatives' names as a page read them at its show: the file is read only
// for the other scenarios' ranks (see AddScenarios).
TReportSource CurrentProblemReport(const std::vector<TSolElem*>& rows,
                                   const std::vector<std::string>& alternatives,
                                   const std::optional<TRobustness>& robustness);

// Gives the source every scenario of the current problem, from one read of its file, with the
// source's rows as the ranks of scenario shown (by default the current one); none for a
// problem of one scenario. The report's makers above call it for the current scenario.
void AddScenarios(TReportSource& source, std::optional<std::size_t> shown = std::nullopt);

// Puts a fixed moment in place of the clock for the reports' date (tests pin it this way);
// nothing brings the clock back.
void PinReportTime(std::optional<QDateTime> moment);

} // namespace vorsinta
