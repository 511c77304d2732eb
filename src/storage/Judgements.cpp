#include "storage/Judgements.h"

#include "storage/ComUnit.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vorsinta {

namespace {

constexpr std::string_view kJudgementSection = "QualM";

// The most criteria or alternatives the pages let through. A count beyond it can only come from
// a file changed by other means; taken as it stands, a count in the millions would have the
// rebuild write more keys than a disk holds.
constexpr int32_t kMostItems = 9;

using TJudgementList = std::vector<std::pair<std::string, int32_t>>;

int32_t ItemCount(const TIniDocument& doc, std::string_view section)
{
    return std::clamp(doc.ReadInteger(section, "Count", 0), int32_t{0}, kMostItems);
}

std::string CriteriaPairKey(int32_t i, int32_t j)
{
    return "Q_" + std::to_string(i) + "*Q_" + std::to_string(j);
}

std::string AlternativesPairKey(int32_t i, int32_t j, int32_t criterion)
{
    return "A_" + std::to_string(i) + "*A_" + std::to_string(j) + "&Q_" +
           std::to_string(criterion);
}

void AppendJudgement(TJudgementList& list, const TIniDocument& doc, std::string key)
{
    const int32_t value = doc.ReadInteger(kJudgementSection, key, 1);
    list.emplace_back(std::move(key), value);
}

// Every pair of the present criteria, then criterion by criterion every pair of the present
// alternatives, each with its stored judgement or 1.
TJudgementList BuildJudgementList(const TIniDocument& doc)
{
    const int32_t criteria = ItemCount(doc, "Qual");
    const int32_t alternatives = ItemCount(doc, "Alt");
    TJudgementList list;
    for (int32_t i = 0; i + 1 < criteria; ++i) {
        for (int32_t j = i + 1; j < criteria; ++j) {
            AppendJudgement(list, doc, CriteriaPairKey(i, j));
        }
    }
    for (int32_t k = 0; k < criteria; ++k) {
        for (int32_t i = 0; i + 1 < alternatives; ++i) {
            for (int32_t j = i + 1; j < alternatives; ++j) {
                AppendJudgement(list, doc, AlternativesPairKey(i, j, k));
            }
        }
    }
    return list;
}

}  // namespace

void NormaliseJudgements()
{
    if (!CurrentProblem) {
        throw std::logic_error("NormaliseJudgements: no current problem is open");
    }
    NormaliseJudgements(*CurrentProblem);
}

void NormaliseJudgements(TIniDocument& doc)
{
    // One replacement for the erase and the rewrite: the section is never seen half written.
    TIniDocument::TWriteBatch batch(doc);
    const TJudgementList list = BuildJudgementList(doc);
    doc.EraseSection(kJudgementSection);
    doc.UpdateFile();
    for (const auto& [key, value] : list) {
        doc.WriteInteger(kJudgementSection, key, value);
    }
    batch.Commit();
}

}  // namespace vorsinta
