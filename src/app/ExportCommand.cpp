/*
 * Produces a report from a stored problem without opening a page. The target's format is checked
 * first, then the problem's file is made the current one and opened, and matrix rows are rebuilt
 * from the document and handed to the report builder. CurrentProblemPath and the current document
 * are shared state, so the path has to be set before the opening and the rows read after it.
 */
#include "app/ExportCommand.h"

#include "model/TSolElem.h"
#include "pages/ProblemReport.h"
#include "pages/ReportFile.h"
#include "pages/Sol2010.h"
#include "storage/ComUnit.h"
#include "storage/ProblemFile.h"
#include "storage/ProblemStore.h"
#include "storage/RanksFile.h"

#include <memory>
#include <stdexcept>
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
        // The rows must exist by now: the ranks are loaded into the elements that FRows points to.
        LoadRanks(FRows, FAlternatives, problem);
    }

    const std::vector<TSolElem*>& Rows() const { return FRows; }
    int Alternatives() const { return FAlternatives; }

private:
    int FAlternatives;
    std::vector<std::unique_ptr<TSolElem>> FOwned;
    // Points into FOwned in the same order, so the pointers are good only while this object lives.
    std::vector<TSolElem*> FRows;
};

std::filesystem::path ExistingProblemFile(const std::string& problemName)
{
    const std::filesystem::path file = ProblemFilePath(problemName);
    std::error_code error;
    // With the error code given, a failed query does not throw a filesystem error but counts as a
    // missing file.
    if (!std::filesystem::is_regular_file(file, error))
        throw EReportError("Задачи «" + problemName + "» нет в папке " + DataFolder.string() + ".");
    return file;
}

} // namespace

void ExportProblemReport(const std::string& problemName, const std::filesystem::path& file)
{
    // Called only for its exception: a wrong extension stops the command before the current
    // problem is changed.
    RequiredReportFormat(file);
    CurrentProblemPath = ExistingProblemFile(problemName);
    OpenCurrentProblem();
    const TStoredMatrix matrix{TProblemReading(CurrentProblemDocument())};
    WriteReport(BuildReport(CurrentProblemReport(matrix.Rows(), matrix.Alternatives())), file);
}

} // namespace vorsinta
