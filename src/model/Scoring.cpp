#include "model/Scoring.h"

#include <algorithm>
#include <cstddef>

namespace vorsinta {

namespace {

constexpr std::string_view kIndexSection = "Index";
constexpr std::string_view kAlternativesSection = "Alt";

std::string QuestionKey(std::size_t row) { return "Ind_Q_" + std::to_string(row); }

std::string AlternativeKey(std::size_t row, std::size_t alternative)
{
    return "Ind_A_" + std::to_string(row) + "*" + std::to_string(alternative);
}

// Slots of IndexA that the rows hold for the given number of alternatives.
std::size_t UsedSlots(int LocalACount)
{
    if (LocalACount < 0) {
        return 0;
    }
    return std::min(static_cast<std::size_t>(LocalACount), TSolElem::MaxAlternatives);
}

bool IsControlOrBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// The name as the current problem's reader gives it: without characters of code 32 or less
// around it, empty when missing.
std::string TrimmedName(const std::string& value)
{
    std::size_t first = 0;
    std::size_t last = value.size();
    while (first < last && IsControlOrBlank(value[first])) {
        ++first;
    }
    while (last > first && IsControlOrBlank(value[last - 1])) {
        --last;
    }
    return value.substr(first, last - first);
}

}  // namespace

void LoadRanks(const std::vector<TSolElem*>& rows, int LocalACount, const TIniDocument& doc)
{
    const std::size_t slots = UsedSlots(LocalACount);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TSolElem& row = *rows[i];
        row.IndexQ = ScorableRank(doc.ReadInteger(kIndexSection, QuestionKey(i), 1));
        for (std::size_t j = 0; j < slots; ++j) {
            row.IndexA[j] = ScorableRank(doc.ReadInteger(kIndexSection, AlternativeKey(i, j), 1));
        }
    }
}

void SaveRanks(const std::vector<TSolElem*>& rows, int LocalACount, TIniDocument& doc)
{
    const std::size_t slots = UsedSlots(LocalACount);
    TIniDocument::TWriteBatch batch(doc);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TSolElem& row = *rows[i];
        doc.WriteInteger(kIndexSection, QuestionKey(i), row.IndexQ);
        for (std::size_t j = 0; j < slots; ++j) {
            doc.WriteInteger(kIndexSection, AlternativeKey(i, j), row.IndexA[j]);
        }
    }
    batch.Commit();
}

void ShowResult(const std::vector<TSolElem*>& rows, int LocalACount, const TIniDocument& doc,
                std::vector<std::string>& lines, std::string_view decimalSeparator)
{
    lines.clear();
    std::vector<std::string> keys;
    for (std::size_t j = 0; j < UsedSlots(LocalACount); ++j) {
        keys.push_back("A_" + std::to_string(j));
    }
    // Every name from one read of the file.
    std::vector<std::string> names = doc.ReadStrings(kAlternativesSection, keys, "");
    for (std::string& name : names) {
        name = TrimmedName(name);
    }
    lines = ResultLines(rows, names, decimalSeparator);
}

}  // namespace vorsinta
