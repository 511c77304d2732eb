/*
 * Maps the names, ranks and judgements of a problem to INI sections and keys, in both directions.
 * Reads answer from one snapshot taken when a TProblemReading is made, so they agree with each
 * other and do not see later writes. Writes go through the document, as a replaced section or as a
 * batch committed at the end. Both sides build their keys with the same functions, so a changed
 * key format leaves the values in existing files unfound.
 */
#include "storage/ProblemFile.h"

#include "model/TextRules.h"
#include "model/Translate.h"

#include <string_view>
#include <utility>

namespace vorsinta {

namespace {

constexpr std::string_view JudgementsSection = "QualM";
constexpr std::string_view CountKey = "Count";
// The list pages read this many name keys, whatever Count says.
constexpr int32_t ListedKeys = 11;
// What a list page's loader takes for a missing name.
constexpr std::string_view NoName = "***НЕТ***";

std::string_view SectionOf(TNameList list)
{
    return list == TNameList::Alternatives ? "Alt" : "Qual";
}

std::string NameKey(TNameList list, int32_t i)
{
    return (list == TNameList::Alternatives ? "A_" : "Q_") + std::to_string(i);
}

std::string CriterionRankKey(std::size_t row)
{
    return "Ind_Q_" + std::to_string(row);
}

std::string AlternativeRankKey(std::size_t row, std::size_t alternative)
{
    return "Ind_A_" + std::to_string(row) + "*" + std::to_string(alternative);
}

// Criteria 0 and 1 give "Q_0*Q_1"; alternatives 0 and 2 under criterion 1 give "A_0*A_2&Q_1". The
// order of First and Second is part of the key, so a pair must be read in the order it was
// written.
std::string JudgementKey(const TJudgedPair& pair)
{
    if (!pair.Criterion) {
        return "Q_" + std::to_string(pair.First) + "*Q_" + std::to_string(pair.Second);
    }
    return "A_" + std::to_string(pair.First) + "*A_" + std::to_string(pair.Second) + "&Q_" +
           std::to_string(*pair.Criterion);
}

} // namespace

TProblemReading::TProblemReading(const TIniDocument& problem) : FSnapshot(problem.ReadSnapshot()) {}

TProblemReading::TProblemReading(TIniSnapshot snapshot) : FSnapshot(std::move(snapshot)) {}

int32_t TProblemReading::Count(TNameList list) const
{
    // Not clamped: a caller that loops up to this number must set its own bounds.
    return FSnapshot.ReadInteger(SectionOf(list), CountKey, 0);
}

std::string TProblemReading::Name(TNameList list, int32_t i) const
{
    return TrimControls(FSnapshot.ReadString(SectionOf(list), NameKey(list, i), ""));
}

std::vector<TNumberedName> TProblemReading::ListedNames(TNameList list) const
{
    std::vector<TNumberedName> names;
    for (int32_t i = 0; i < ListedKeys; ++i) {
        // The placeholder is also the default, so one comparison skips both a missing key and a
        // stored placeholder.
        std::string name = FSnapshot.ReadString(SectionOf(list), NameKey(list, i), NoName);
        if (name != NoName) {
            names.push_back({i, std::move(name)});
        }
    }
    return names;
}

int32_t TProblemReading::CriterionRank(std::size_t row) const
{
    return FSnapshot.ReadInteger(RanksSectionName, CriterionRankKey(row), 1);
}

int32_t TProblemReading::AlternativeRank(std::size_t row, std::size_t alternative) const
{
    return FSnapshot.ReadInteger(RanksSectionName, AlternativeRankKey(row, alternative), 1);
}

int32_t TProblemReading::Judgement(const TJudgedPair& pair) const
{
    return FSnapshot.ReadInteger(JudgementsSection, JudgementKey(pair), 1);
}

void WriteNameList(TIniDocument& problem, TNameList list, const std::vector<std::string>& names)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::size_t p = 0; p < names.size(); ++p) {
        entries.emplace_back(NameKey(list, static_cast<int32_t>(p)), names[p]);
    }
    // Replacing the whole section matters when a list shrinks from 4 names to 3: a leftover key 3
    // would still turn up in ListedNames, which does not look at Count.
    entries.emplace_back(CountKey, std::to_string(names.size()));
    problem.ReplaceSection(SectionOf(list), entries);
}

void WriteRanks(TIniDocument& problem, const std::vector<TSolElem*>& rows, std::size_t alternatives)
{
    // Without the batch an exception midway could leave old and new ranks mixed in the file. Each
    // row's IndexA must hold at least as many elements as alternatives says.
    TIniDocument::TWriteBatch batch(problem);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        problem.WriteInteger(RanksSectionName, CriterionRankKey(i), rows[i]->IndexQ);
        for (std::size_t j = 0; j < alternatives; ++j) {
            problem.WriteInteger(RanksSectionName, AlternativeRankKey(i, j), rows[i]->IndexA[j]);
        }
    }
    batch.Commit();
}

std::string TextWithRank(std::string_view text, std::size_t row,
                         std::optional<std::size_t> alternative, int32_t rank)
{
    // Tests whether an alternative was given, not its number: alternative 0 still gets an
    // alternative's key.
    const std::string key =
        alternative ? AlternativeRankKey(row, *alternative) : CriterionRankKey(row);
    return SetIniEntry(text, RanksSectionName, key, std::to_string(rank));
}

void WriteJudgements(TIniDocument& problem, const TJudgements& judgements)
{
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(judgements.size());
    for (const auto& [pair, judgement] : judgements) {
        entries.emplace_back(JudgementKey(pair), std::to_string(judgement));
    }
    if (problem.ReadSnapshot().SectionHolds(JudgementsSection, entries)) {
        return; // already these judgements: the section stays as it stands
    }
    problem.ReplaceSection(JudgementsSection, entries);
}

void WriteTemplateSections(TIniDocument& copy)
{
    TIniDocument::TWriteBatch batch(copy);
    copy.EraseSection(JudgementsSection);
    const std::string_view alternatives = SectionOf(TNameList::Alternatives);
    // Erased first, since the writes below set only names 0 to 2 and Count: a problem with five
    // alternatives would otherwise keep names 3 and 4.
    copy.EraseSection(alternatives);
    copy.WriteString(alternatives, NameKey(TNameList::Alternatives, 0),
                     Translate("ProblemFile", "Первый вариант"));
    copy.WriteString(alternatives, NameKey(TNameList::Alternatives, 1),
                     Translate("ProblemFile", "Второй вариант"));
    copy.WriteString(alternatives, NameKey(TNameList::Alternatives, 2),
                     Translate("ProblemFile", "Третий вариант"));
    copy.WriteInteger(alternatives, CountKey, 3);
    batch.Commit();
}

} // namespace vorsinta
