#include "report/Report.h"

#include "model/FixedFormat.h"
#include "model/Scoring.h"
#include "model/Translate.h"

#include <cstddef>

namespace vorsinta {

namespace {

constexpr int ShareDecimals = 2; // as the result lines show the shares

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
    report.Names = {alternatives, report.Matrix.Criteria, report.DecimalSeparator};
    const TRankMatrix matrix = RankMatrixOf(rows, static_cast<int>(alternatives.size()));
    report.Analysis = Analyse(matrix);
    if (report.Analysis.Bar == TAnalysisBar::None) {
        report.Robustness = robustness ? robustness : Robustness(matrix, std::stop_token());
        report.Sweep = SweepOf(matrix, ReportSweepCell(report.Analysis));
    }
    report.Sections = AnalysisSections(report);
    return report;
}

TReport BuildReport(const TReportSource& source)
{
    std::vector<TSolElem> rows = source.Rows;
    std::vector<TSolElem*> pointers;
    for (TSolElem& row : rows)
        pointers.push_back(&row);
    return BuildReport(pointers, source.Alternatives, source.ProblemName, source.MadeAt,
                       source.DecimalSeparator, source.Robustness);
}

} // namespace vorsinta
