/*
 * Moves ranks between the rows of the matrix and the problem file, and turns rows into result
 * lines. The overloads taking a TIniDocument make a TProblemReading and pass it to those that do
 * the work, so a caller that has a reading can reuse it. Row i stands for criterion i, and
 * UsedSlots sets how many alternatives are loaded, saved or shown.
 */
#include "storage/RanksFile.h"

#include "model/Scoring.h"

#include <cstddef>

namespace vorsinta {

void LoadRanks(const std::vector<TSolElem*>& rows, int LocalACount, const TIniDocument& doc)
{
    LoadRanks(rows, LocalACount, TProblemReading(doc));
}

void LoadRanks(const std::vector<TSolElem*>& rows, int LocalACount, const TProblemReading& problem)
{
    // Slots of IndexA from this count onwards are not touched and keep what they held.
    const std::size_t slots = UsedSlots(LocalACount);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TSolElem& row = *rows[i];
        row.IndexQ = ScorableRank(problem.CriterionRank(i));
        for (std::size_t j = 0; j < slots; ++j) {
            row.IndexA[j] = ScorableRank(problem.AlternativeRank(i, j));
        }
    }
}

void SaveRanks(const std::vector<TSolElem*>& rows, int LocalACount, TIniDocument& doc)
{
    WriteRanks(doc, rows, UsedSlots(LocalACount));
}

void ShowResult(const std::vector<TSolElem*>& rows, int LocalACount, const TIniDocument& doc,
                std::vector<std::string>& lines, std::string_view decimalSeparator)
{
    ShowResult(rows, LocalACount, TProblemReading(doc), lines, decimalSeparator);
}

void ShowResult(const std::vector<TSolElem*>& rows, int LocalACount, const TProblemReading& problem,
                std::vector<std::string>& lines, std::string_view decimalSeparator)
{
    std::vector<std::string> names;
    for (std::size_t j = 0; j < UsedSlots(LocalACount); ++j) {
        names.push_back(problem.Name(TNameList::Alternatives, static_cast<int32_t>(j)));
    }
    lines = ResultLines(rows, names, decimalSeparator);
}

} // namespace vorsinta
