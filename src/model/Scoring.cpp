#include "model/Scoring.h"

#include "model/FixedFormat.h"

#include <cstddef>
#include <limits>

namespace vorsinta {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the scores are defined in the 80-bit extended format");

namespace {

constexpr int32_t kLowestRank = 1;
constexpr std::string_view kIndexSection = "Index";
constexpr std::string_view kBestChoicePrefix = "Лучший выбор : ";

std::string QuestionKey(std::size_t row) { return "Ind_Q_" + std::to_string(row); }

std::string AlternativeKey(std::size_t row, int alternative)
{
    return "Ind_A_" + std::to_string(row) + "*" + std::to_string(alternative);
}

// A rank below 1 has no weight that could be scored (1/0, a negative share); it counts as 1.
int32_t ScorableRank(int32_t rank) { return rank >= kLowestRank ? rank : kLowestRank; }

// Slots of IndexA that the rows hold for the given number of alternatives.
int UsedSlots(int LocalACount)
{
    if (LocalACount < 0) {
        return 0;
    }
    return LocalACount < static_cast<int>(TSolElem::MaxAlternatives)
               ? LocalACount
               : static_cast<int>(TSolElem::MaxAlternatives);
}

// The extended sum of two doubles, rounded back to double.
double AddExtended(double sum, long double term)
{
    const long double extendedSum = static_cast<long double>(sum) + term;
    return static_cast<double>(extendedSum);
}

bool IsControlOrBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string AlternativeName(const TIniDocument& doc, int alternative)
{
    const std::string value = doc.ReadString("Alt", "A_" + std::to_string(alternative), "");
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

struct TScores {
    std::vector<double> Score;
    double Total = 0;
    int BestIndex = 0;
};

TScores ScoreAlternatives(const std::vector<TSolElem*>& rows, int alternatives)
{
    TScores scores;
    for (int j = 0; j < alternatives; ++j) {
        scores.Score.push_back(AltScore(rows, j));
    }
    double best = alternatives > 0 ? scores.Score[0] : 0;
    for (int j = 0; j < alternatives; ++j) {
        const double score = scores.Score[static_cast<std::size_t>(j)];
        scores.Total = AddExtended(scores.Total, score);
        if (score > best) {
            best = score;
            scores.BestIndex = j;
        }
    }
    return scores;
}

// The share in percent; with nothing scored (no rows) every share is 0 rather than 0/0.
long double Percentage(double score, double total)
{
    if (!(total > 0)) {
        return 0;
    }
    return (100.0L * static_cast<long double>(score)) / static_cast<long double>(total);
}

}  // namespace

void LoadRanks(const std::vector<TSolElem*>& rows, int LocalACount, const TIniDocument& doc)
{
    const int slots = UsedSlots(LocalACount);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TSolElem& row = *rows[i];
        row.IndexQ = ScorableRank(doc.ReadInteger(kIndexSection, QuestionKey(i), 1));
        for (int j = 0; j < slots; ++j) {
            row.IndexA[static_cast<std::size_t>(j)] =
                ScorableRank(doc.ReadInteger(kIndexSection, AlternativeKey(i, j), 1));
        }
    }
}

void SaveRanks(const std::vector<TSolElem*>& rows, int LocalACount, TIniDocument& doc)
{
    const int slots = UsedSlots(LocalACount);
    TIniDocument::TWriteBatch batch(doc);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TSolElem& row = *rows[i];
        doc.WriteInteger(kIndexSection, QuestionKey(i), row.IndexQ);
        for (int j = 0; j < slots; ++j) {
            doc.WriteInteger(kIndexSection, AlternativeKey(i, j),
                             row.IndexA[static_cast<std::size_t>(j)]);
        }
    }
    batch.Commit();
}

double AltScore(const std::vector<TSolElem*>& rows, int IndA)
{
    double sum = 0;
    for (const TSolElem* row : rows) {
        const long double importance = 1.0L / ScorableRank(row->IndexQ);
        const long double merit =
            1.0L / ScorableRank(row->IndexA.at(static_cast<std::size_t>(IndA)));
        const long double term = importance * merit;
        sum = AddExtended(sum, term);
    }
    return sum;
}

void ShowResult(const std::vector<TSolElem*>& rows, int LocalACount, const TIniDocument& doc,
                std::vector<std::string>& lines, std::string_view decimalSeparator)
{
    lines.clear();
    const int alternatives = UsedSlots(LocalACount);
    const TScores scores = ScoreAlternatives(rows, alternatives);
    for (int j = 0; j < alternatives; ++j) {
        const long double share = Percentage(scores.Score[static_cast<std::size_t>(j)],
                                             scores.Total);
        lines.push_back(AlternativeName(doc, j) + " " +
                        FormatFixed(share, 10, 2, decimalSeparator) + "%");
    }
    lines.emplace_back();
    lines.push_back(std::string(kBestChoicePrefix) +
                    (alternatives > 0 ? AlternativeName(doc, scores.BestIndex) : ""));
}

}  // namespace vorsinta
