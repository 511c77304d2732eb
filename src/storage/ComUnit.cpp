/*
 * Holds the program's one current problem in globals: SetStartFolder fills in the paths,
 * OpenCurrentProblem builds the document from them, and the readers query that document afresh on
 * each call.
 */
#include "storage/ComUnit.h"

#include "storage/ProblemFile.h"

#include <stdexcept>

namespace vorsinta {

std::filesystem::path DataFolder;
std::filesystem::path CurrentProblemPath;
std::unique_ptr<TIniDocument> CurrentProblem;

namespace {

std::string ReadName(TNameList list, int32_t i)
{
    return CurrentProblem ? TProblemReading(*CurrentProblem).Name(list, i) : std::string();
}

int32_t ReadCount(TNameList list)
{
    return CurrentProblem ? TProblemReading(*CurrentProblem).Count(list) : 0;
}

} // namespace

std::filesystem::path DataFolderIn(const std::filesystem::path& currentDirectory)
{
    // An empty currentDirectory gives the relative path "DAT".
    return currentDirectory / "DAT";
}

void SetStartFolder(const std::filesystem::path& currentDirectory)
{
    // Only the paths change here; a document already open stays until OpenCurrentProblem runs.
    DataFolder = DataFolderIn(currentDirectory);
    CurrentProblemPath = DataFolder / "Задача.vrz";
}

void OpenCurrentProblem()
{
    // The new document is built before the old one is released, so a throwing constructor leaves
    // the old one open. References from CurrentProblemDocument dangle after a successful call.
    CurrentProblem = std::make_unique<TIniDocument>(CurrentProblemPath);
}

TIniDocument& CurrentProblemDocument()
{
    if (!CurrentProblem) {
        throw std::logic_error("no current problem is open");
    }
    return *CurrentProblem;
}

std::string ReadCriterionName(int32_t i)
{
    return ReadName(TNameList::Criteria, i);
}

int32_t ReadCriteriaCount()
{
    return ReadCount(TNameList::Criteria);
}

std::string ReadAlternativeName(int32_t i)
{
    return ReadName(TNameList::Alternatives, i);
}

int32_t ReadAlternativesCount()
{
    return ReadCount(TNameList::Alternatives);
}

} // namespace vorsinta
