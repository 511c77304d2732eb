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
    std::string name = problemFile.filename().string();
    if (name.ends_with(ProblemExtension))
        name.resize(name.size() - ProblemExtension.size());
    return name;
}

TReport CurrentProblemReport(const std::vector<TSolElem*>& rows, int LocalACount,
                             const std::optional<TRobustness>& robustness)
{
    const TProblemReading problem(CurrentProblemDocument());
    std::vector<std::string> alternatives;
    for (int32_t j = 0; j < LocalACount; ++j)
        alternatives.push_back(problem.Name(ENameList::Alternatives, j));
    return BuildReport(rows, alternatives, ProblemNameOf(CurrentProblemPath), MadeAtText(),
                       QString(DecimalSeparator()).toStdString(), robustness);
}

void PinReportTime(std::optional<QDateTime> moment)
{
    PinnedTime() = std::move(moment);
}

} // namespace vorsinta
