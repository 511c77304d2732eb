/*
 * Builds the report model from matrix rows and, separately, the table that compares scenarios. The
 * rows give the matrix, shares and best-choice line; the same rows become a rank matrix whose
 * analysis decides whether robustness and sweep are filled. The text sections come last because
 * they read those results. The overload for a copied source runs this path first and then adds the
 * scenarios, which need the names it has filled.
 */
#include "report/Report.h"

#include "model/FixedFormat.h"
#include "model/ScenarioText.h"
#include "model/Scoring.h"
#include "model/Translate.h"

#include <algorithm>
#include <cstddef>

namespace vorsinta {

namespace {

constexpr int ShareDecimals = 2; // as the result lines show the shares

// Ranks[i][j] belongs to Criteria[i] and Alternatives[j]. Each row's IndexA must hold at least as
// many values as there are alternatives; further ones are left out, so with three alternatives
// only its first three are copied.
TReportMatrix MatrixOf(const std::vector<TSolElem*>& rows,
                       const std::vector<std::string>& alternatives)
{
    TReportMatrix matrix;
    matrix.Alternatives = alternatives;
    for (const TSolElem* row : rows) {
        matrix.Criteria.push_back(row->Name);
        matrix.Importance.push_back(row->IndexQ);
        matrix.Ranks.emplace_back(row->IndexA.begin(),
                                  row->IndexA.begin() +
                                      static_cast<std::ptrdiff_t>(alternatives.size()));
    }
    return matrix;
}

// Each alternative's share as the result lines write it, formatted here from the same figures.
std::vector<TReportShare> SharesOf(const std::vector<TSolElem*>& rows,
                                   const std::vector<std::string>& alternatives,
                                   std::string_view decimalSeparator)
{
    const TResultShares result = ResultShares(rows, alternatives.size());
    std::vector<TReportShare> shares;
    for (std::size_t j = 0; j < alternatives.size(); ++j) {
        shares.push_back(
            {alternatives[j], FormatFixed(result.Percent[j], 0, ShareDecimals, decimalSeparator)});
    }
    return shares;
}

// Reads the analysis, robustness and names already stored in the report. A set bar yields one
// section with two paragraphs, otherwise there are four sections in a fixed order.
std::vector<TReportSection> AnalysisSections(const TReport& report)
{
    if (report.Analysis.Bar != TAnalysisBar::None) {
        return {{ReportLabel::AnalysisHeading(),
                 {NoAnalysisText(report.Analysis.Bar),
                  Translate("Report", "Поэтому в отчёте нет разделов «Почему», «Что изменит "
                                      "выбор», «Устойчивость» и «Замечания».")}}};
    }
    return {{Translate("Report", "Почему"), WhyLines(report.Analysis, report.Names)},
            {Translate("Report", "Что изменит выбор"), FlipLines(report.Analysis, report.Names)},
            {Translate("Report", "Устойчивость"),
             RobustnessLines(report.Analysis, report.Robustness, report.Names)},
            {Translate("Report", "Замечания"), RemarkLines(report.Analysis, report.Names)}};
}

} // namespace

TReport BuildReport(const std::vector<TSolElem*>& rows,
                    const std::vector<std::string>& alternatives, std::string problemName,
                    std::string madeAt, std::string_view decimalSeparator,
                    std::optional<TRobustness> robustness)
{
    TReport report;
    report.ProblemName = std::move(problemName);
    report.MadeAt = std::move(madeAt);
    report.DecimalSeparator = std::string(decimalSeparator);
    report.Matrix = MatrixOf(rows, alternatives);
    report.Shares = SharesOf(rows, alternatives, decimalSeparator);
    report.BestChoiceLine = ResultLines(rows, alternatives, decimalSeparator).back();
    // The criterion names come from the matrix just built, so an index into Names.Criteria is also
    // a row index of the matrix.
    report.Names = {alternatives, report.Matrix.Criteria, report.DecimalSeparator};
    const TRankMatrix matrix = RankMatrixOf(rows, static_cast<int>(alternatives.size()));
    report.Analysis = Analyse(matrix);
    // Robustness and Sweep get values only under this condition; code that dereferences them
    // relies on the same test of Bar. A robustness passed in for a barred matrix is ignored.
    if (report.Analysis.Bar == TAnalysisBar::None) {
        // A default stop_token can never have a stop requested, so the computation here is not
        // cancelled.
        report.Robustness = robustness ? robustness : Robustness(matrix, std::stop_token());
        report.Sweep = SweepOf(matrix, ReportSweepCell(report.Analysis));
    }
    report.Sections = AnalysisSections(report);
    return report;
}

TReport BuildReport(const TReportSource& source)
{
    // The source is const while the other overload takes pointers to mutable rows, hence a local
    // copy. It must not grow once the pointers are taken, since reallocation would leave them
    // dangling.
    std::vector<TSolElem> rows = source.Rows;
    std::vector<TSolElem*> pointers;
    for (TSolElem& row : rows) {
        pointers.push_back(&row);
    }
    TReport report = BuildReport(pointers, source.Alternatives, source.ProblemName, source.MadeAt,
                                 source.DecimalSeparator, source.Robustness);
    report.Scenarios = ReportScenariosOf(source.Scenarios, source.ShownScenario, report.Names);
    return report;
}

std::optional<TReportScenarios> ReportScenariosOf(const std::vector<TScenarioRanks>& scenarios,
                                                  std::size_t shown, const TAnalysisNames& names)
{
    if (scenarios.size() < 2) {
        return std::nullopt;
    }
    const TScenarioComparison comparison = CompareScenarios(scenarios);
    TReportScenarios part;
    for (const TScenarioRanks& scenario : scenarios) {
        part.Names.push_back(scenario.Name);
    }
    part.Shown = shown;
    // An empty percent list means there is no figure to show, so the dash is returned before
    // percent[j] is read.
    const auto share = [&names](const std::vector<long double>& percent, std::size_t j) {
        return percent.empty() ? std::string("—")
                               : FormatFixed(percent[j], 0, ShareDecimals, names.DecimalSeparator);
    };
    const auto isIn = [](const std::vector<std::size_t>& top, std::size_t j) {
        return std::find(top.begin(), top.end(), j) != top.end();
    };
    // Each alternative gets one cell per compared scenario and a last one for the combined result:
    // two scenarios make three cells. Shares and Best are filled in step, so the same column index
    // fits both.
    for (std::size_t j = 0; j < names.Alternatives.size(); ++j) {
        std::vector<std::string> shares;
        std::vector<bool> best;
        for (const TScenarioColumn& column : comparison.Scenarios) {
            // For a scenario that is not comparable neither Percent nor Top is consulted: its cell
            // is a dash and is not marked best.
            shares.push_back(column.Comparable ? share(column.Percent, j) : std::string("—"));
            best.push_back(column.Comparable && isIn(column.Top, j));
        }
        shares.push_back(share(comparison.CombinedPercent, j));
        best.push_back(isIn(comparison.CombinedTop, j));
        part.Shares.push_back(std::move(shares));
        part.Best.push_back(std::move(best));
    }
    part.Lines = ScenarioLines(comparison, part.Names, names);
    return part;
}

} // namespace vorsinta
