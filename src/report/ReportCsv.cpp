/*
 * Writes a finished report as CSV text. Each helper appends one block to a shared TCsvTable, which
 * does the quoting, and ReportCsv fixes their order and puts empty records between them. Nothing
 * is analysed again here: the blocks format figures the report already holds. The optional parts
 * are dereferenced without a check inside their helpers, so the callers test for them first.
 */
#include "report/ReportCsv.h"

#include "model/FixedFormat.h"
#include "model/ScenarioText.h"
#include "model/SweepText.h"
#include "model/Translate.h"
#include "report/CsvTable.h"

#include <string>
#include <vector>

namespace vorsinta {

namespace {

void AddHeading(TCsvTable& table, const TReport& report)
{
    table.AddRecord({ReportTitle()});
    table.AddRecord({ReportLabel::Problem(), report.ProblemName});
    table.AddRecord({ReportLabel::MadeAt(), report.MadeAt});
}

void AddMatrix(TCsvTable& table, const TReportMatrix& matrix)
{
    // The header's first two fields match the criterion name and importance that open each record
    // below, so the ranks fall under their alternatives: with two alternatives every record has
    // four fields.
    std::vector<std::string> header = {ReportLabel::Criterion(), ReportLabel::Importance()};
    header.insert(header.end(), matrix.Alternatives.begin(), matrix.Alternatives.end());
    table.AddRecord(header);
    for (std::size_t i = 0; i < matrix.Criteria.size(); ++i) {
        std::vector<std::string> record = {matrix.Criteria[i],
                                           std::to_string(matrix.Importance[i])};
        for (int32_t rank : matrix.Ranks[i]) {
            record.push_back(std::to_string(rank));
        }
        table.AddRecord(record);
    }
}

// An index past the last name gives an empty string instead of reading outside the list, so the
// field stays in its place in the record.
std::string AlternativeName(const TReport& report, std::size_t j)
{
    return j < report.Names.Alternatives.size() ? report.Names.Alternatives[j] : std::string();
}

// A share of the neighbouring matrices in percent, with two decimals.
std::string Percent(double share, const TReport& report)
{
    // The share is a fraction of one, so 0.25 is written as 25 percent.
    return FormatFixed(100.0L * share, 0, 2, report.DecimalSeparator);
}

// The shares with the exact score K, which decides every comparison of the analysis (none
// when the matrix cannot be analysed).
void AddShares(TCsvTable& table, const TReport& report)
{
    const std::vector<int64_t>& scores = report.Analysis.Scores;
    table.AddRecord({ReportLabel::Alternative(), ReportLabel::Share(),
                     Translate("ReportCsv", "Точный балл K")});
    for (std::size_t j = 0; j < report.Shares.size(); ++j) {
        // Without a score the third field is left empty, which keeps the record as wide as the
        // header.
        table.AddRecord({report.Shares[j].Name, report.Shares[j].Percent,
                         j < scores.size() ? std::to_string(scores[j]) : std::string()});
    }
}

// Tied alternatives each take a field of their own: two in Top make a record of three fields, the
// label included.
void AddBestChoice(TCsvTable& table, const TReport& report)
{
    std::vector<std::string> record = {ReportLabel::BestChoice()};
    for (std::size_t j : report.Analysis.Top) {
        record.push_back(AlternativeName(report, j));
    }
    table.AddRecord(record);
}

// How the robustness was counted: "точный", or "по 200000 случайным соседним матрицам".
std::string CountingText(const TRobustness& robustness)
{
    if (robustness.Exact) {
        return Translate("ReportCsv", "точный");
    }
    const auto samples = static_cast<int>(robustness.Samples);
    return Translate("ReportCsv", "по %n случайным соседним матрицам", nullptr, samples);
}

// Requires report.Robustness to hold a value, which AddAnalysis ensures by returning early when
// the bar is set.
void AddRobustness(TCsvTable& table, const TReport& report)
{
    const TRobustness& robustness = *report.Robustness;
    table.AddRecord({Translate("ReportCsv", "Устойчивость (каждая оценка ±1)"),
                     Translate("ReportCsv", "Доля соседних матриц, %")});
    table.AddRecord(
        {Translate("ReportCsv", "Тот же лучший выбор"), Percent(robustness.Keep, report)});
    table.AddRecord(
        {Translate("ReportCsv", "Первое место поровну"), Percent(robustness.Tie, report)});
    table.AddRecord(
        {Translate("ReportCsv", "Другой лучший выбор"), Percent(robustness.Lost, report)});
    table.AddRecord({Translate("ReportCsv", "Подсчёт"), CountingText(robustness)});
}

// Two small tables follow each other: the step counts, then one record per edited rank with its
// old and new value. The best choice after the change closes the block.
void AddSmallestChange(TCsvTable& table, const TReport& report)
{
    const TFlip& flip = report.Analysis.Flip;
    table.AddRecord(
        {Translate("ReportCsv", "Наименьшее изменение"), Translate("ReportCsv", "Шагов")});
    table.AddRecord(
        {Translate("ReportCsv", "До другого лучшего выбора"), std::to_string(flip.Steps)});
    table.AddRecord(
        {Translate("ReportCsv", "До равенства на первом месте"), std::to_string(flip.TieSteps)});
    table.AddRecord({ReportLabel::Criterion(), Translate("ReportCsv", "Альтернатива или важность"),
                     Translate("ReportCsv", "Оценка была"),
                     Translate("ReportCsv", "Оценка стала")});
    for (const TRankEdit& edit : flip.Edits) {
        // The at() call throws std::out_of_range for a criterion index without a name, unlike
        // AlternativeName, which falls back to an empty string.
        table.AddRecord({report.Names.Criteria.at(edit.Criterion),
                         edit.IsImportance()
                             ? ReportLabel::Importance()
                             : AlternativeName(report, static_cast<std::size_t>(edit.Alternative)),
                         std::to_string(edit.OldRank), std::to_string(edit.NewRank)});
    }
    table.AddRecord({Translate("ReportCsv", "Лучший выбор после изменения"),
                     AlternativeName(report, flip.BestAfter)});
}

// The table behind the sweep chart: the swept rank, the share in percent of every alternative,
// the best choice (every alternative of an exact tie at the top).
void AddSweep(TCsvTable& table, const TReport& report)
{
    // Requires report.Sweep to hold a value, as BuildReport sets it when the analysis has no bar.
    const TSweep& sweep = *report.Sweep;
    table.AddRecord({ReportLabel::SweepHeading(), SweepTitle(sweep, report.Names)});
    std::vector<std::string> header = {SweepAxisName(sweep)};
    header.insert(header.end(), report.Names.Alternatives.begin(), report.Names.Alternatives.end());
    header.push_back(ReportLabel::BestChoice());
    table.AddRecord(header);
    for (const TSweepPoint& point : sweep.Points) {
        std::vector<std::string> record = {std::to_string(point.Rank)};
        for (long double percent : point.Percent) {
            // These values are percentages already, so they skip Percent(), which would multiply
            // them by 100 again.
            record.push_back(FormatFixed(percent, 0, 2, report.DecimalSeparator));
        }
        // Leaders share one field, so that the best choice stays a single column under its
        // heading: a tie of A and B is written "A, B". Where the separator is a comma, TCsvTable
        // quotes such a field and it is not split.
        std::string leaders;
        for (std::size_t j : point.Leaders) {
            leaders += (leaders.empty() ? "" : ", ") + AlternativeName(report, j);
        }
        record.push_back(leaders);
        table.AddRecord(record);
    }
}

// The scenarios side by side, each column's best choice under them.
void AddScenarios(TCsvTable& table, const TReport& report)
{
    // Requires report.Scenarios to hold a value; ReportCsv tests this before the call.
    const TReportScenarios& scenarios = *report.Scenarios;
    table.AddRecord({ReportLabel::ScenariosHeading(),
                     ReportLabel::ShownScenario(scenarios.Names.at(scenarios.Shown))});
    std::vector<std::string> header = {ReportLabel::Alternative()};
    header.insert(header.end(), scenarios.Names.begin(), scenarios.Names.end());
    header.push_back(TogetherColumnTitle());
    table.AddRecord(header);
    for (std::size_t j = 0; j < scenarios.Shares.size(); ++j) {
        std::vector<std::string> record = {AlternativeName(report, j)};
        record.insert(record.end(), scenarios.Shares[j].begin(), scenarios.Shares[j].end());
        table.AddRecord(record);
    }
    std::vector<std::string> best = {ReportLabel::BestChoice()};
    // The bound is inclusive because the combined column follows the scenarios: with two of them
    // the columns are 0, 1 and 2. Every row of Best must therefore have one entry more than there
    // are names.
    for (std::size_t column = 0; column <= scenarios.Names.size(); ++column) {
        std::string leaders;
        for (std::size_t j = 0; j < scenarios.Best.size(); ++j) {
            if (scenarios.Best[j][column]) {
                leaders += (leaders.empty() ? "" : ", ") + AlternativeName(report, j);
            }
        }
        // A column with no best choice still adds an empty field, so later columns do not shift to
        // the left.
        best.push_back(leaders);
    }
    table.AddRecord(best);
}

void AddAnalysis(TCsvTable& table, const TReport& report)
{
    // Leaving here keeps AddRobustness and AddSweep from dereferencing optionals that BuildReport
    // leaves empty for a barred matrix.
    if (report.Analysis.Bar != TAnalysisBar::None) {
        table.AddRecord({ReportLabel::AnalysisHeading(), NoAnalysisText(report.Analysis.Bar)});
        return;
    }
    AddRobustness(table, report);
    table.AddEmptyRecord();
    AddSmallestChange(table, report);
    table.AddEmptyRecord();
    AddSweep(table, report);
}

} // namespace

char CsvSeparatorFor(std::string_view decimalSeparator)
{
    // Only a lone comma selects the semicolon; any other text, a point or an empty string
    // included, gives the comma.
    return decimalSeparator == "," ? ';' : ',';
}

std::string ReportCsv(const TReport& report)
{
    TCsvTable table(CsvSeparatorFor(report.DecimalSeparator));
    AddHeading(table, report);
    table.AddEmptyRecord();
    AddMatrix(table, report.Matrix);
    table.AddEmptyRecord();
    AddShares(table, report);
    table.AddEmptyRecord();
    AddBestChoice(table, report);
    table.AddEmptyRecord();
    AddAnalysis(table, report);
    // Tested apart from the analysis, so the scenarios are written even when the shown matrix is
    // barred.
    if (report.Scenarios) {
        table.AddEmptyRecord();
        AddScenarios(table, report);
    }
    return table.Text();
}

} // namespace vorsinta
