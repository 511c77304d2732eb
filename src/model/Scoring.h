#pragma once

#include "model/TSolElem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorsinta {

// The weighted score of the evaluation matrix's ranks, and the result lines it gives.
//
// A criterion of rank r weighs 1/r, and an alternative of rank r under it earns 1/r of that
// weight. The sums run in 80-bit extended precision and are rounded to double after every
// step, so that the shares come out the same on every machine to the last digit.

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

} // namespace vorsinta
