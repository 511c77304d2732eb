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
    explicit TStoredMatrix(const TProblemReading& problem)
        : FAlternatives(TFormSol2010::ShownCount(problem.Count(ENameList::Alternatives)))
    {
        const int32_t criteria = TFormSol2010::ShownCount(problem.Count(ENameList::Criteria));
        for (int32_t i = 0; i < criteria; ++i) {
            FOwned.push_back(std::make_unique<TSolElem>(problem.Name(ENameList::Criteria, i)));
            FRows.push_back(FOwned.back().get());
        }
        LoadRanks(FRows, FAlternatives, problem);
    }

    const std::vector<TSolElem*>& Rows() const { return FRows; }
    int Alternatives() const { return FAlternatives; }

private:
    int FAlternatives;
    std::vector<std::unique_ptr<TSolElem>> FOwned;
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
    if (!std::filesystem::is_regular_file(file, error))
        throw EReportError(
            QCoreApplication::translate("vorsinta::ExportCommand", "Задачи «%1» нет в папке %2.")
                .arg(Local(problemName), Local(DataFolder.string()))
                .toStdString());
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
        if (ReadFileState(file).Exists)
            return;
        throw std::system_error(ENOENT, std::generic_category(), "open");
    } catch (const std::system_error& error) {
        throw EReportError(QCoreApplication::translate("vorsinta::ExportCommand",
                                                       "Не удалось прочитать задачу «%1» (%2): %3.")
                               .arg(Local(problemName), Local(file.string()), ReadReasonOf(error))
                               .toStdString());
    }
}

} // namespace

void ExportProblemReport(const std::string& problemName, const std::filesystem::path& file)
{
    RequiredReportFormat(file);
    CurrentProblemPath = ExistingProblemFile(problemName);
    RequireReadable(problemName, CurrentProblemPath);
    OpenCurrentProblem();
    const TStoredMatrix matrix{TProblemReading(CurrentProblemDocument())};
    WriteReport(BuildReport(CurrentProblemReport(matrix.Rows(), matrix.Alternatives())), file);
}

} // namespace vorsinta
