#include "model/Scoring.h"

#include "model/FixedFormat.h"
#include "model/RankEntry.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace vorsinta {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the scores are defined in the 80-bit extended format");

namespace {

constexpr int PercentWidth = 10;
constexpr int PercentDecimals = 2;
constexpr std::string_view BestChoicePrefix = "Лучший выбор : ";

// The extended sum of two values, rounded back to double.
double AddExtended(double sum, long double term)
{
    const long double extendedSum = static_cast<long double>(sum) + term;
    return static_cast<double>(extendedSum);
}

struct TScores {
    std::vector<double> Score;
    double Total = 0;
    std::size_t BestIndex = 0;
};

// 1/rank in extended precision.
long double Reciprocal(int32_t rank)
{
    return 1.0L / ScorableRank(rank);
}

// The scores of all alternatives, row by row: each sum gets the same terms in the same order
// as AltScore gives it, but each row's weight is divided out once instead of once per
// alternative.
TScores ScoreAlternatives(const std::vector<TSolElem*>& rows, std::size_t alternatives)
{
    TScores scores;
    scores.Score.assign(alternatives, 0.0);
    for (const TSolElem* row : rows) {
        const long double importance = Reciprocal(row->IndexQ);
        for (std::size_t j = 0; j < alternatives; ++j) {
            const long double term = importance * Reciprocal(row->IndexA.at(j));
            scores.Score[j] = AddExtended(scores.Score[j], term);
        }
    }
    double best = alternatives > 0 ? scores.Score[0] : 0;
    for (std::size_t j = 0; j < alternatives; ++j) {
        const double score = scores.Score[j];
        scores.Total = AddExtended(scores.Total, score);
        if (score > best) { // strictly: of equal best scores the first one wins
            best = score;
            scores.BestIndex = j;
        }
    }
    return scores;
}

// The share in percent. With nothing scored (no rows) the total is 0 and every share is 0
// rather than 0/0.
long double Percentage(double score, double total)
{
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
    const TScores scores = ScoreAlternatives(rows, alternatives);
    TResultShares shares;
    shares.BestIndex = scores.BestIndex;
    for (std::size_t j = 0; j < alternatives; ++j) {
        shares.Percent.push_back(Percentage(scores.Score[j], scores.Total));
    }
    return shares;
}

std::vector<std::string> ResultLines(const std::vector<TSolElem*>& rows,
                                     const std::vector<std::string>& names,
                                     std::string_view decimalSeparator)
{
    const std::size_t alternatives = std::min(names.size(), TSolElem::MaxAlternatives);
    const TResultShares shares = ResultShares(rows, alternatives);
    std::vector<std::string> lines;
    for (std::size_t j = 0; j < alternatives; ++j) {
        lines.push_back(
            names[j] + " " +
            FormatFixed(shares.Percent[j], PercentWidth, PercentDecimals, decimalSeparator) + "%");
    }
    lines.emplace_back();
    lines.push_back(std::string(BestChoicePrefix) +
                    (alternatives > 0 ? names[shares.BestIndex] : std::string()));
    return lines;
}

} // namespace vorsinta
