/*
 * Gathers what a report is built from into one TReportSource: the matrix rows, the names, the time
 * text and the scenarios. The overload that takes a count looks the alternatives' names up in the
 * current problem and passes them to the other overload, which fills the source and ends with
 * AddScenarios. That call comes after Rows and Alternatives are set, because it takes the matrix
 * dimensions from them.
 */
#include "reportview/ProblemReport.h"

#include "model/TSolElem.h"
#include "platform/Locale.h"
#include "storage/ComUnit.h"
#include "storage/ProblemFile.h"
#include "storage/ProblemStore.h"
#include "storage/Scenarios.h"
#include "storage/UndoStep.h"

#include <QLocale>
#include <QString>

namespace vorsinta {

namespace {

// Empty means that the clock is used. The value is shared by all reports of the process.
std::optional<QDateTime>& PinnedTime()
{
    static std::optional<QDateTime> moment;
    return moment;
}

// The report's texts are Russian: where the system names no language (the C locale), its date
// is written the Russian way too, not with English month names.
QLocale ReportLocale()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::Russian, QLocale::Russia) : system;
}

std::string MadeAtText()
{
    const QDateTime moment = PinnedTime().value_or(QDateTime::currentDateTime());
    return ReportLocale().toString(moment, QLocale::ShortFormat).toStdString();
}

} // namespace

TReportSource CurrentProblemReport(const std::vector<TSolElem*>& rows, int LocalACount,
                                   const std::optional<TRobustness>& robustness)
{
    const TProblemReading problem(CurrentProblemDocument());
    std::vector<std::string> alternatives;
    for (int32_t j = 0; j < LocalACount; ++j) {
        alternatives.push_back(problem.Name(TNameList::Alternatives, j));
    }
    return CurrentProblemReport(rows, alternatives, robustness);
}

TReportSource CurrentProblemReport(const std::vector<TSolElem*>& rows,
                                   const std::vector<std::string>& alternatives,
                                   const std::optional<TRobustness>& robustness)
{
    TReportSource source;
    // The elements are copied into the source, so the pointers must not be null and are not needed
    // after the call.
    for (const TSolElem* row : rows) {
        source.Rows.push_back(*row);
    }
    source.Alternatives = alternatives;
    source.ProblemName = ProblemNameOfFile(CurrentProblemPath);
    source.MadeAt = MadeAtText();
    source.DecimalSeparator = QString(DecimalSeparator()).toStdString();
    source.Robustness = robustness;
    AddScenarios(source);
    return source;
}

void AddScenarios(TReportSource& source, std::optional<std::size_t> shown)
{
    // When ReadFileBytes gives nothing, the scenarios are read from empty text instead of failing.
    TScenarioReading scenarios = ReadScenarios(ReadFileBytes(CurrentProblemPath).value_or(""),
                                               static_cast<int>(source.Rows.size()),
                                               static_cast<int>(source.Alternatives.size()));
    if (scenarios.Ranks.size() < 2) {
        return;
    }
    // An index into Scenarios, used unchecked below, so a caller's shown must be less than the
    // number of scenarios in the file.
    source.ShownScenario = shown.value_or(scenarios.List.Current);
    source.Scenarios = std::move(scenarios.Ranks);
    // The shown scenario's ranks are those of the rows, saved or not.
    std::vector<TSolElem*> rows;
    for (TSolElem& row : source.Rows) {
        rows.push_back(&row);
    }
    // Only this entry's Matrix is replaced. With three scenarios and shown equal to 1, entries 0
    // and 2 keep the ranks read from the file.
    source.Scenarios[source.ShownScenario].Matrix =
        RankMatrixOf(rows, static_cast<int>(source.Alternatives.size()));
}

void PinReportTime(std::optional<QDateTime> moment)
{
    PinnedTime() = std::move(moment);
}

} // namespace vorsinta
