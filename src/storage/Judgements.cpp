#include "storage/Judgements.h"

#include "storage/ComUnit.h"
#include "storage/IniNumber.h"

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

using TJudgementList = std::vector<std::pair<std::string, std::string>>;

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

// Every pair of the present criteria, then criterion by criterion every pair of the present
// alternatives.
std::vector<std::string> PairKeys(const TIniDocument& doc)
{
    const int32_t criteria = ItemCount(doc, "Qual");
    const int32_t alternatives = ItemCount(doc, "Alt");
    std::vector<std::string> keys;
    for (int32_t i = 0; i + 1 < criteria; ++i) {
        for (int32_t j = i + 1; j < criteria; ++j) {
            keys.push_back(CriteriaPairKey(i, j));
        }
    }
    for (int32_t k = 0; k < criteria; ++k) {
        for (int32_t i = 0; i + 1 < alternatives; ++i) {
            for (int32_t j = i + 1; j < alternatives; ++j) {
                keys.push_back(AlternativesPairKey(i, j, k));
            }
        }
    }
    return keys;
}

// Each pair with its stored judgement as the document's integer reading gives it, or 1.
TJudgementList BuildJudgementList(const TIniDocument& doc)
{
    std::vector<std::string> keys = PairKeys(doc);
    // One walk over the section for all of them: read one by one, 360 pairs would walk it
    // 360 times.
    const std::vector<std::string> stored = doc.ReadStrings(kJudgementSection, keys, "");
    TJudgementList list;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const int32_t value = ParseIniInteger(stored[k]).value_or(1);
        list.emplace_back(std::move(keys[k]), std::to_string(value));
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
    // The counts and all pairs are read from the content the batch rewrites: a file that
    // cannot be read stops the rebuild instead of having it write the section for no items.
    TIniDocument::TWriteBatch batch(doc);
    const TJudgementList list = BuildJudgementList(doc);
    // The erase and the rewrite as one write: the section is never seen half written.
    doc.WriteSection(kJudgementSection, list);
    doc.UpdateFile();
    batch.Commit();
}

}  // namespace vorsinta
