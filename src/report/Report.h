#pragma once

#include "model/Analysis.h"
#include "model/AnalysisText.h"
#include "model/ScenarioComparison.h"
#include "model/Sweep.h"
#include "model/TSolElem.h"
#include "report/ReportLabels.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorsinta {

// The evaluation matrix as the report shows it: names in full, ranks as the rows hold them.
struct TReportMatrix {
    std::vector<std::string> Criteria;
    std::vector<int32_t> Importance; // Importance[criterion]
    std::vector<std::string> Alternatives;
    std::vector<std::vector<int32_t>> Ranks; // Ranks[criterion][alternative]
};

// One alternative's result.
struct TReportShare {
    std::string Name;
    std::string Percent; // with the result lines' decimals and the locale's separator ("34,64")
};

// A part of the report after the chart: a heading and its paragraphs (an empty one parts
// groups of them).
struct TReportSection {
    std::string Heading;
    std::vector<std::string> Paragraphs;
};

// The problem's scenarios side by side, when it has two or more: a row per alternative, a
// column per scenario holding its share, and a last column "Вместе" with the mean of them.
struct TReportScenarios {
    std::vector<std::string> Names; // of the scenarios, in their order
    std::size_t Shown = 0;          // the scenario the report's other parts are of
    // Shares[alternative][column] as the result lines write them, "—" for a scenario that
    // cannot be analysed; Best marks the best choice of each column.
    std::vector<std::vector<std::string>> Shares;
    std::vector<std::vector<bool>> Best;
    std::vector<std::string> Lines; // what the tab "Сценарии" says under its table
};

// Everything a report of one problem says, in the order it says it. Every format (PDF,
// HTML, CSV, print) is written from this one model, so that they cannot disagree.
struct TReport {
    std::string ProblemName;
    std::string MadeAt;           // the date and time, as the user's locale writes them
    std::string DecimalSeparator; // the user's locale's, which the shares are written with
    TReportMatrix Matrix;
    std::vector<TReportShare> Shares; // in the order of the alternatives
    std::string BestChoiceLine;       // the result's last line: "Лучший выбор : <name>"
    TAnalysisNames Names;
    TAnalysis Analysis;                    // with its bar set when the matrix cannot be analysed
    std::optional<TRobustness> Robustness; // nothing when the matrix cannot be analysed
    // Why the winner won, what would change the choice, the robustness and the notices; in
    // their place one section saying why, when the analysis cannot run.
    std::vector<TReportSection> Sections;
    // The sweep of the decisive criterion's importance (of the first criterion when none is
    // decisive), under the heading ReportLabel::SweepHeading after the sections; nothing when the
    // matrix cannot be analysed.
    std::optional<TSweep> Sweep;
    // After the sweep, under ReportLabel::ScenariosHeading; nothing for a single scenario.
    std::optional<TReportScenarios> Scenarios;
};

// The report of the matrix rows (as the page holds them, saved or not) for alternatives of
// these names (trimmed as the problem's readers give them, one per alternative). The
// robustness is the one given (the page's figure of these ranks) or, when none is, computed
// here: exactly or from a fixed sample, so that it is the same figure either way.
TReport BuildReport(const std::vector<TSolElem*>& rows,
                    const std::vector<std::string>& alternatives, std::string problemName,
                    std::string madeAt, std::string_view decimalSeparator,
                    std::optional<TRobustness> robustness = std::nullopt);

// What a report is made from, copied from the page at the moment of the command: the report
// can then be made away from the page (off the user-interface thread) while the page goes on.
struct TReportSource {
    std::vector<TSolElem> Rows;
    std::vector<std::string> Alternatives;
    std::string ProblemName;
    std::string MadeAt;
    std::string DecimalSeparator;
    std::optional<TRobustness> Robustness;
    // Every scenario's ranks, the one of the rows among them at ShownScenario; none or one
    // for a problem of one scenario.
    std::vector<TScenarioRanks> Scenarios;
    std::size_t ShownScenario = 0;
};

TReport BuildReport(const TReportSource& source);

// The scenarios' part of a report; nothing for fewer than two scenarios.
std::optional<TReportScenarios> ReportScenariosOf(const std::vector<TScenarioRanks>& scenarios,
                                                  std::size_t shown, const TAnalysisNames& names);

} // namespace vorsinta
