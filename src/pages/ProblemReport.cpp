/*
 * Gathers what a report on the current problem is built from: the caller's rows, the alternatives'
 * names read from the problem document, and the time and decimal separator as text. The time comes
 * from the clock unless one has been pinned.
 */
#include "pages/ProblemReport.h"

#include "model/TSolElem.h"
#include "platform/Locale.h"
#include "storage/ComUnit.h"
#include "storage/ProblemFile.h"

#include <QLocale>
#include <QString>

namespace vorsinta {

namespace {

constexpr std::string_view ProblemExtension = ".vrz";

// Empty means the clock is read; a pinned moment stays for every later report until PinReportTime
// is given nullopt.
std::optional<QDateTime>& PinnedTime()
{
    static std::optional<QDateTime> moment;
    return moment;
}

std::string MadeAtText()
{
    const QDateTime moment = PinnedTime().value_or(QDateTime::currentDateTime());
    return QLocale::system().toString(moment, QLocale::ShortFormat).toStdString();
}

} // namespace

std::string ProblemNameOf(const std::filesystem::path& problemFile)
{
    // The match is case-sensitive and at the end only: "car.vrz" gives "car", while "car.VRZ"
    // stays whole.
    std::string name = problemFile.filename().string();
    if (name.ends_with(ProblemExtension))
        name.resize(name.size() - ProblemExtension.size());
    return name;
}

TReportSource CurrentProblemReport(const std::vector<TSolElem*>& rows, int LocalACount,
                                   const std::optional<TRobustness>& robustness)
{
    const TProblemReading problem(CurrentProblemDocument());
    TReportSource source;
    // Rows are copied by value, so later edits of the caller's items do not reach the report.
    for (const TSolElem* row : rows)
        source.Rows.push_back(*row);
    for (int32_t j = 0; j < LocalACount; ++j)
        source.Alternatives.push_back(problem.Name(ENameList::Alternatives, j));
    source.ProblemName = ProblemNameOf(CurrentProblemPath);
    source.MadeAt = MadeAtText();
    source.DecimalSeparator = QString(DecimalSeparator()).toStdString();
    source.Robustness = robustness;
    return source;
}

void PinReportTime(std::optional<QDateTime> moment)
{
    PinnedTime() = std::move(moment);
}

} // namespace vorsinta
