#include "app/ExportCommand.h"

#include "model/TSolElem.h"
#include "pages/Sol2010.h"
#include "reportview/ProblemReport.h"
#include "reportview/ReportFile.h"
#include "storage/AtomicFile.h"
#include "storage/ComUnit.h"
#include "storage/ProblemFile.h"
#include "storage/ProblemStore.h"
#include "storage/RanksFile.h"
#include "storage/Scenarios.h"

#include <QCoreApplication>
#include <cerrno>
#include <memory>
#include <system_error>
#include <vector>

namespace vorsinta {

namespace {

// The rows of the current problem's matrix as the matrix page builds them when shown.
class TStoredMatrix {
public:
    // The names and counts from problem, the ranks from ranks (the same reading, or a
    // scenario's).
    TStoredMatrix(const TProblemReading& problem, const TProblemReading& ranks)
        : FAlternatives(TFormSol2010::ShownCount(problem.Count(TNameList::Alternatives)))
    {
        const int32_t criteria = TFormSol2010::ShownCount(problem.Count(TNameList::Criteria));
        for (int32_t i = 0; i < criteria; ++i) {
            FOwned.push_back(std::make_unique<TSolElem>(problem.Name(TNameList::Criteria, i)));
            FRows.push_back(FOwned.back().get());
        }
        LoadRanks(FRows, FAlternatives, ranks);
    }

    const std::vector<TSolElem*>& Rows() const { return FRows; }
    int Alternatives() const { return FAlternatives; }

private:
    int FAlternatives;
    std::vector<std::unique_ptr<TSolElem>> FOwned;
    // Points into FOwned in the same order, so the pointers are good only while this object lives.
    std::vector<TSolElem*> FRows;
};

QString Local(const std::string& text)
{
    return QString::fromStdString(text);
}

std::filesystem::path ExistingProblemFile(const std::string& problemName)
{
    const std::filesystem::path file = ProblemFilePath(problemName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw EReportError(
            QCoreApplication::translate("vorsinta::ExportCommand", "Задачи «%1» нет в папке %2.")
                .arg(Local(problemName), Local(DataFolder.string()))
                .toStdString());
    }
    return file;
}

// Why the problem file could not be read, in the user's words.
QString ReadReasonOf(const std::system_error& error)
{
    switch (error.code().value()) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("vorsinta::ExportCommand",
                                           "нет права на чтение этого файла");
    case EFBIG:
        return QCoreApplication::translate("vorsinta::ExportCommand",
                                           "файл больше 64 МиБ, это не файл задачи");
    case EISDIR:
        return QCoreApplication::translate("vorsinta::ExportCommand", "это не обычный файл");
    case EIO:
        return QCoreApplication::translate("vorsinta::ExportCommand", "ошибка чтения с диска");
    default:
        return Local(error.code().message());
    }
}

// The program's reading of a problem gives defaults for whatever it cannot read: a report of
// them would look like one of an empty problem. So the file is first read whole here, and a
// read that fails ends the command with the reason.
void RequireReadable(const std::string& problemName, const std::filesystem::path& file)
{
    try {
        if (ReadFileState(file).Exists) {
            return;
        }
        throw std::system_error(ENOENT, std::generic_category(), "open");
    } catch (const std::system_error& error) {
        throw EReportError(QCoreApplication::translate("vorsinta::ExportCommand",
                                                       "Не удалось прочитать задачу «%1» (%2): %3.")
                               .arg(Local(problemName), Local(file.string()), ReadReasonOf(error))
                               .toStdString());
    }
}

// The number of the problem's scenario of that name, compared as the pages compare names.
std::size_t ScenarioNamed(const TScenarioList& list, const std::string& problemName,
                          const std::string& name)
{
    for (std::size_t s = 0; s < list.Scenarios.size(); ++s) {
        if (QString::compare(Local(list.Scenarios[s].Name), Local(name), Qt::CaseInsensitive) ==
            0) {
            return s;
        }
    }
    throw EReportError(
        QCoreApplication::translate("vorsinta::ExportCommand", "В задаче «%1» нет сценария «%2».")
            .arg(Local(problemName), Local(name))
            .toStdString());
}

} // namespace

void ExportProblemReport(const std::string& problemName, const std::filesystem::path& file,
                         const std::optional<std::string>& scenario)
{
    RequiredReportFormat(file);
    CurrentProblemPath = ExistingProblemFile(problemName);
    RequireReadable(problemName, CurrentProblemPath);
    OpenCurrentProblem();
    const TIniDocument& document = CurrentProblemDocument();
    const TProblemReading problem(document);
    if (!scenario) {
        const TStoredMatrix matrix{problem, problem};
        WriteReport(BuildReport(CurrentProblemReport(matrix.Rows(), matrix.Alternatives())), file);
        return;
    }
    const TScenarioList list = ReadScenarioList(document);
    const std::size_t shown = ScenarioNamed(list, problemName, *scenario);
    const TStoredMatrix matrix{
        problem, TProblemReading(TIniSnapshot(ScenarioRanksText(document, list, shown)))};
    TReportSource source = CurrentProblemReport(matrix.Rows(), matrix.Alternatives());
    AddScenarios(source, shown);
    WriteReport(BuildReport(source), file);
}

} // namespace vorsinta
