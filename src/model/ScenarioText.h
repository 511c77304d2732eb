#pragma once

#include "model/AnalysisText.h"
#include "model/ScenarioComparison.h"

#include <string>
#include <vector>

namespace vorsinta {

// The words under the table of the tab "Сценарии", one home for the page and the report: which
// alternative each scenario chooses (or that all choose the same), the result of all of them
// together, and how far apart the scenarios' ranks are.
std::vector<std::string> ScenarioLines(const TScenarioComparison& comparison,
                                       const std::vector<std::string>& scenarioNames,
                                       const TAnalysisNames& names);

// The heading of the column that holds the mean of the shares.
std::string TogetherColumnTitle();

} // namespace vorsinta
