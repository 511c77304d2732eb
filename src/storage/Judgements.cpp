#include "storage/Judgements.h"

#include "storage/ComUnit.h"
#include "storage/ProblemFile.h"

#include <algorithm>
#include <cstdint>

namespace vorsinta {

namespace {

// A count beyond the most the pages let through, taken as it stands, could have the rebuild
// write more keys than a disk holds (a count in the millions).
int32_t ItemCount(const TProblemReading& problem, TNameList list)
{
    return std::clamp(problem.Count(list), int32_t{0}, MostListedNames);
}

// Every pair of the present criteria, then criterion by criterion every pair of the present
// alternatives, each with its stored judgement.
TJudgements PresentJudgements(const TProblemReading& problem)
{
    const int32_t criteria = ItemCount(problem, TNameList::Criteria);
    const int32_t alternatives = ItemCount(problem, TNameList::Alternatives);
    TJudgements judgements;
    const auto add = [&](const TJudgedPair& pair) {
        judgements.emplace_back(pair, problem.Judgement(pair));
    };
    for (int32_t i = 0; i + 1 < criteria; ++i) {
        for (int32_t j = i + 1; j < criteria; ++j) {
            add({i, j, std::nullopt});
        }
    }
    for (int32_t k = 0; k < criteria; ++k) {
        for (int32_t i = 0; i + 1 < alternatives; ++i) {
            for (int32_t j = i + 1; j < alternatives; ++j) {
                add({i, j, k});
            }
        }
    }
    return judgements;
}

} // namespace

void NormaliseJudgements()
{
    NormaliseJudgements(CurrentProblemDocument());
}

void NormaliseJudgements(TIniDocument& doc)
{
    // The counts and all pairs are read from the content the batch rewrites: a file that
    // cannot be read stops the rebuild instead of having it write the section for no items.
    TIniDocument::TWriteBatch batch(doc);
    WriteJudgements(doc, PresentJudgements(TProblemReading(doc)));
    batch.Commit();
}

} // namespace vorsinta
