#pragma once

#include "model/TSolElem.h"
#include "storage/IniDocument.h"
#include "storage/IniText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorsinta {

// The problem file: which section and key hold what, with their defaults and trimming. Nothing
// else in the program spells a section or a key.
//
//   [Alt]    A_<i>  the name of alternative i      Count  the number of alternatives
//   [Qual]   Q_<i>  the name of criterion i        Count  the number of criteria
//   [Index]  Ind_Q_<i>  the importance rank of criterion i
//            Ind_A_<i>*<j>  the rank of alternative j under criterion i
//   [QualM]  Q_<i>*Q_<j>  the judgement of criteria i and j
//            A_<i>*A_<j>&Q_<k>  the judgement of alternatives i and j under criterion k
//
// A template file has the same layout.

// The section of the ranks: the current scenario's (see storage/Scenarios.h).
inline constexpr std::string_view RanksSectionName = "Index";

// The two lists of names a problem holds.
enum class TNameList { Alternatives, Criteria };

// How many names a list holds: the list pages let only these counts through. A larger count
// can only come from a file changed by other means.
constexpr int32_t FewestListedNames = 2;
constexpr int32_t MostListedNames = 9;

// A name as a list page loads it, with the number of its key.
struct TNumberedName {
    int32_t Number;
    std::string Name;
};

// Two criteria (no Criterion), or two alternatives under a criterion, compared in a judgement.
struct TJudgedPair {
    int32_t First;
    int32_t Second;
    std::optional<int32_t> Criterion;
};

using TJudgements = std::vector<std::pair<TJudgedPair, int32_t>>;

// What a page shows of a problem, from one read of its file.
class TProblemReading {
public:
    explicit TProblemReading(const TIniDocument& problem);
    // The reading of a text already read (a scenario's ranks, see storage/Scenarios.h).
    explicit TProblemReading(TIniSnapshot snapshot);

    // The Count of the list's section; 0 when missing.
    int32_t Count(TNameList list) const;
    // Name i without the characters of code 32 or less around it; empty when missing.
    std::string Name(TNameList list, int32_t i) const;
    // The names of the keys 0 to 10 as they stand, whatever Count says. A missing key or one
    // holding "***НЕТ***" is skipped; the others keep the number of their key.
    std::vector<TNumberedName> ListedNames(TNameList list) const;
    // The stored importance rank of criterion row and the rank of an alternative under it,
    // as stored; 1 when missing or no integer.
    int32_t CriterionRank(std::size_t row) const;
    int32_t AlternativeRank(std::size_t row, std::size_t alternative) const;
    // The stored judgement of the pair; 1 when missing or no integer.
    int32_t Judgement(const TJudgedPair& pair) const;

private:
    TIniSnapshot FSnapshot;
};

// Rewrites the list's section whole: the names in order under the keys 0, 1, ... and Count.
void WriteNameList(TIniDocument& problem, TNameList list, const std::vector<std::string>& names);

// Writes the importance rank of every row and the ranks of its first alternatives. Keys beyond
// them stay in the file.
void WriteRanks(TIniDocument& problem, const std::vector<TSolElem*>& rows,
                std::size_t alternatives);

// Replaces every judgement by these, in their order; leaves the section as it stands when it
// holds these judgements already, in whatever order.
void WriteJudgements(TIniDocument& problem, const TJudgements& judgements);

// Makes a copy of a problem into a template: no judgements and the three alternatives
// "Первый вариант", "Второй вариант", "Третий вариант" in the user's language.
void WriteTemplateSections(TIniDocument& copy);

// The editable text of a problem file (see storage/IniEncoding.h) with one rank set as
// WriteRanks sets it: criterion row's importance rank, or with alternative the rank of that
// alternative under it. Touches no file.
std::string TextWithRank(std::string_view text, std::size_t row,
                         std::optional<std::size_t> alternative, int32_t rank);

// Each write above reaches the file in one replacement, and in none when the file would mean
// the same.

} // namespace vorsinta
