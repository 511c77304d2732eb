/*
 * Computes the scores in double with extended steps between, then turns them into shares and text.
 * ResultLines calls ResultShares, which calls AltScore for each alternative; the order of rows and
 * alternatives is part of the result, since every addition rounds.
 */
#include "model/Scoring.h"

#include "model/FixedFormat.h"
#include "model/RankEntry.h"
#include "model/Translate.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace vorsinta {

// Where long double has another precision the build stops, as the last digits of the scores could
// differ there.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the scores are defined in the 80-bit extended format");

namespace {

constexpr int PercentWidth = 10;
constexpr int PercentDecimals = 2;

// The extended sum of two values, rounded back to double.
double AddExtended(double sum, long double term)
{
    const long double extendedSum = static_cast<long double>(sum) + term;
    return static_cast<double>(extendedSum);
}

// 1/rank in extended precision.
long double Reciprocal(int32_t rank)
{
    return 1.0L / ScorableRank(rank);
}

// The share in percent. With nothing scored (no rows) the total is 0 and every share is 0
// rather than 0/0.
long double Percentage(double score, double total)
{
    // Written as a negation so that a NaN total also gives 0.
    if (!(total > 0)) {
        return 0;
    }
    return (100.0L * static_cast<long double>(score)) / static_cast<long double>(total);
}

} // namespace

int32_t ScorableRank(int32_t rank)
{
    return rank >= LowestRank ? rank : LowestRank;
}

// A row with IndexQ 2 and rank 4 adds 0.5 * 0.25 = 0.125. An index outside IndexA throws from
// at().
double AltScore(const std::vector<TSolElem*>& rows, int IndA)
{
    double sum = 0;
    for (const TSolElem* row : rows) {
        const long double term =
            Reciprocal(row->IndexQ) * Reciprocal(row->IndexA.at(static_cast<std::size_t>(IndA)));
        sum = AddExtended(sum, term);
    }
    return sum;
}

TResultShares ResultShares(const std::vector<TSolElem*>& rows, std::size_t alternatives)
{
    std::vector<double> scores;
    double total = 0;
    TResultShares shares;
    for (std::size_t j = 0; j < alternatives; ++j) {
        scores.push_back(AltScore(rows, static_cast<int>(j)));
        total = AddExtended(total, scores[j]);
        if (scores[j] > scores[shares.BestIndex]) { // strictly: of equal best the first wins
            shares.BestIndex = j;
        }
    }
    // A second pass, because each share needs the total of all scores.
    for (const double score : scores) {
        shares.Percent.push_back(Percentage(score, total));
    }
    return shares;
}

std::vector<std::string> ResultLines(const std::vector<TSolElem*>& rows,
                                     const std::vector<std::string>& names,
                                     std::string_view decimalSeparator)
{
    // Names beyond MaxAlternatives get no line and no part in the total.
    const std::size_t alternatives = std::min(names.size(), TSolElem::MaxAlternatives);
    const TResultShares shares = ResultShares(rows, alternatives);
    std::vector<std::string> lines;
    for (std::size_t j = 0; j < alternatives; ++j) {
        lines.push_back(
            names[j] + " " +
            FormatFixed(shares.Percent[j], PercentWidth, PercentDecimals, decimalSeparator) + "%");
    }
    lines.emplace_back();
    // With no alternatives BestIndex is still 0 but points at nothing, so an empty name is put in.
    lines.push_back(WithArguments(Translate("Scoring", "Лучший выбор : "
                                                       "%1"),
                                  {alternatives > 0 ? names[shares.BestIndex] : std::string()}));
    return lines;
}

} // namespace vorsinta
