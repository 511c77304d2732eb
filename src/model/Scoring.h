#pragma once

#include "model/TSolElem.h"
#include "storage/IniDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorsinta {

// The ranks of the evaluation matrix and the weighted score they give.
//
// A criterion of rank r weighs 1/r, and an alternative of rank r under it earns 1/r of that
// weight. The sums run in 80-bit extended precision and are rounded to double after every
// step, so that the shares come out the same on every machine to the last digit.

// Fills IndexQ and IndexA[0..LocalACount-1] of every row from section Index (default 1).
// A stored rank of 0 or below cannot be scored and is taken as 1; a rank above 10 is kept.
void LoadRanks(const std::vector<TSolElem*>& rows, int LocalACount, const TIniDocument& doc);

// Writes Ind_Q_<i> and Ind_A_<i>*<j> of every row into section Index in one file replacement.
// Keys beyond the present counts stay in the file.
void SaveRanks(const std::vector<TSolElem*>& rows, int LocalACount, TIniDocument& doc);

// Sum over the rows of (1/IndexQ) * (1/IndexA[IndA]). A rank below 1 counts as 1.
double AltScore(const std::vector<TSolElem*>& rows, int IndA);

// The rank a score is computed with: a rank below 1 has no weight that could be scored
// (1/0, a negative share) and counts as 1.
int32_t ScorableRank(int32_t rank);

// The share in percent of every alternative and the index of the best choice, as the result
// lines give them: of equal highest scores the first alternative is the best.
struct TResultShares {
    std::vector<long double> Percent;
    std::size_t BestIndex = 0;
};
TResultShares ResultShares(const std::vector<TSolElem*>& rows, std::size_t alternatives);

// The lines ShowResult shows, for alternatives of the given names (one per alternative).
std::vector<std::string> ResultLines(const std::vector<TSolElem*>& rows,
                                     const std::vector<std::string>& names,
                                     std::string_view decimalSeparator);

// Replaces lines by one line per alternative ("<name> <percent>%"), an empty line and
// "Лучший выбор : <name of the best>". Names are read from the document's section Alt.
void ShowResult(const std::vector<TSolElem*>& rows, int LocalACount, const TIniDocument& doc,
                std::vector<std::string>& lines, std::string_view decimalSeparator);

// Takes a typed rank into rank when the text is an integer from 1 to 10; otherwise rank keeps
// its value. True when the text was taken.
bool ApplyRankEntry(std::string_view text, int32_t& rank);

}  // namespace vorsinta
