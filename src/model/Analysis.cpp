/*
 * Explains the outcome of a table of ranks with one row per criterion and one column per
 * alternative, where the smaller rank is the better one. Analyse is the full pass: AnalysisBar
 * decides whether the matrix can be explained, and the later steps each work from the same matrix.
 * Two routes run side by side: the winner and the percentages come from ResultShares, fed with
 * rows rebuilt from the matrix, while gaps, ties and what-if leaders are compared on exact integer
 * scores. No state is kept between calls, and the matrix passed in is never changed.
 */
#include "model/Analysis.h"

#include "model/Scoring.h"

#include <algorithm>

namespace vorsinta {

namespace {

// The greatest of the scores other than the one left out, the first of equal ones.
std::size_t BestOtherThan(const std::vector<int64_t>& scores, std::size_t leftOut)
{
    // The start must not be the index left out, so it moves to 1 when that is 0; at least two
    // scores are therefore needed. With scores 5, 7, 7 and index 1 left out, the search starts at
    // 0 and ends at 2.
    std::size_t best = leftOut == 0 ? 1 : 0;
    for (std::size_t j = 0; j < scores.size(); ++j) {
        if (j != leftOut && scores[j] > scores[best]) {
            best = j;
        }
    }
    return best;
}

// An exact score as a percentage of the total of all scores: 3 out of 12 gives 25. A total of zero
// gives 0 instead of a division by zero, and a negative difference keeps its sign.
long double Points(int64_t exact, int64_t total)
{
    return total > 0 ? 100.0L * static_cast<long double>(exact) / static_cast<long double>(total)
                     : 0;
}

int64_t Sum(const std::vector<int64_t>& values)
{
    int64_t sum = 0;
    for (int64_t value : values) {
        sum += value;
    }
    return sum;
}

// Without the criterion's row, the alternative strictly ahead of the winner, if any.
std::optional<std::size_t> LeaderWithout(const TRankMatrix& matrix,
                                         const std::vector<int64_t>& scores, std::size_t winner,
                                         std::size_t criterion)
{
    // Takes the criterion's terms off the finished totals instead of adding up the other rows
    // again; this works because a score is a plain sum of terms.
    std::vector<int64_t> without = scores;
    for (std::size_t j = 0; j < without.size(); ++j) {
        without[j] -= ExactTerm(matrix.Importance[criterion], matrix.Rank[criterion][j]);
    }
    const std::size_t other = BestOtherThan(without, winner);
    // Drawing level is not enough: the winner counts as overtaken only by a strictly higher score.
    if (without[other] > without[winner]) {
        return other;
    }
    return std::nullopt;
}

// Never worse under any criterion and better under at least one.
bool Dominates(const TRankMatrix& matrix, std::size_t better, std::size_t worse)
{
    // Stays false when the two columns are equal throughout, so identical alternatives do not
    // dominate each other. Ranks 1, 2 dominate 1, 3, but neither of 1, 3 and 2, 2 dominates the
    // other.
    bool strictly = false;
    for (const std::vector<int32_t>& ranks : matrix.Rank) {
        if (ranks[better] > ranks[worse]) {
            return false;
        }
        strictly = strictly || ranks[better] < ranks[worse];
    }
    return strictly;
}

bool SameRanks(const TRankMatrix& matrix, std::size_t a, std::size_t b)
{
    return std::all_of(matrix.Rank.begin(), matrix.Rank.end(),
                       [&](const std::vector<int32_t>& ranks) { return ranks[a] == ranks[b]; });
}

std::vector<std::size_t> LeadersWithImportance(const TRankMatrix& matrix,
                                               const std::vector<int64_t>& scores,
                                               std::size_t criterion, int32_t importance)
{
    // Only one criterion changes, so its old term is exchanged for the new one in each total. With
    // the current importance the difference is zero and the present leaders come back.
    std::vector<int64_t> changed = scores;
    const std::vector<int32_t>& ranks = matrix.Rank[criterion];
    for (std::size_t j = 0; j < changed.size(); ++j) {
        changed[j] +=
            ExactTerm(importance, ranks[j]) - ExactTerm(matrix.Importance[criterion], ranks[j]);
    }
    return TopAlternatives(changed);
}

} // namespace

TRankMatrix RankMatrixOf(const std::vector<TSolElem*>& rows, int LocalACount)
{
    // Only the slots in use become columns, so every row of the matrix has the same length
    // whatever the other slots hold.
    const std::size_t alternatives = UsedSlots(LocalACount);
    TRankMatrix matrix;
    for (const TSolElem* row : rows) {
        matrix.Importance.push_back(ScorableRank(row->IndexQ));
        std::vector<int32_t>& ranks = matrix.Rank.emplace_back();
        for (std::size_t j = 0; j < alternatives; ++j) {
            ranks.push_back(ScorableRank(row->IndexA[j]));
        }
    }
    return matrix;
}

std::vector<TSolElem> RowsOf(const TRankMatrix& matrix)
{
    std::vector<TSolElem> rows;
    for (std::size_t i = 0; i < matrix.Criteria(); ++i) {
        TSolElem& row = rows.emplace_back("");
        row.IndexQ = matrix.Importance[i];
        // The copy does not enlarge IndexA, so the matrix may have no more alternatives than a row
        // has slots.
        std::copy(matrix.Rank[i].begin(), matrix.Rank[i].end(), row.IndexA.begin());
    }
    return rows;
}

std::vector<int64_t> ExactScores(const TRankMatrix& matrix)
{
    std::vector<int64_t> scores(matrix.Alternatives(), 0);
    for (std::size_t i = 0; i < matrix.Criteria(); ++i) {
        for (std::size_t j = 0; j < scores.size(); ++j) {
            scores[j] += ExactTerm(matrix.Importance[i], matrix.Rank[i][j]);
        }
    }
    return scores;
}

std::vector<int64_t> ExactScores(const std::vector<TSolElem*>& rows, int LocalACount)
{
    return ExactScores(RankMatrixOf(rows, LocalACount));
}

TAnalysisBar AnalysisBar(const TRankMatrix& matrix)
{
    const auto inRange = [](int32_t rank) { return rank >= LowestRank && rank <= HighestRank; };
    // Ranks are tested before the size, so a bad rank is reported even when there is also just one
    // alternative. An empty matrix passes this test and ends as NoCriteria.
    bool allInRange = std::all_of(matrix.Importance.begin(), matrix.Importance.end(), inRange);
    for (const std::vector<int32_t>& ranks : matrix.Rank) {
        allInRange = allInRange && std::all_of(ranks.begin(), ranks.end(), inRange);
    }
    if (!allInRange) {
        return TAnalysisBar::RankOutOfRange;
    }
    if (matrix.Criteria() == 0) {
        return TAnalysisBar::NoCriteria;
    }
    if (matrix.Alternatives() < 2) {
        return TAnalysisBar::SingleAlternative;
    }
    return TAnalysisBar::None;
}

bool CanAnalyse(const std::vector<TSolElem*>& rows, int LocalACount)
{
    return AnalysisBar(RankMatrixOf(rows, LocalACount)) == TAnalysisBar::None;
}

namespace {

// The result lines' shares of the matrix, as the page computes them from its rows.
TResultShares SharesOf(const TRankMatrix& matrix)
{
    std::vector<TSolElem> rows = RowsOf(matrix);
    std::vector<TSolElem*> pointers;
    // Addresses are taken only once the vector is complete, since further growth could move the
    // rows. They stay valid until this function returns.
    for (TSolElem& row : rows) {
        pointers.push_back(&row);
    }
    return ResultShares(pointers, matrix.Alternatives());
}

} // namespace

std::size_t ResultWinner(const TRankMatrix& matrix)
{
    return SharesOf(matrix).BestIndex;
}

std::vector<long double> ResultPercent(const TRankMatrix& matrix)
{
    return SharesOf(matrix).Percent;
}

std::vector<std::size_t> TopAlternatives(const std::vector<int64_t>& scores)
{
    std::vector<std::size_t> top;
    if (scores.empty()) {
        return top;
    }
    const int64_t best = *std::max_element(scores.begin(), scores.end());
    for (std::size_t j = 0; j < scores.size(); ++j) {
        // Equality is reliable here because the scores are integers; all tied leaders are
        // returned, in ascending index order.
        if (scores[j] == best) {
            top.push_back(j);
        }
    }
    return top;
}

TRankMatrix WithEdits(const TRankMatrix& matrix, const std::vector<TRankEdit>& edits)
{
    // Edits go into a copy, in order, so a later edit of the same cell wins. An index outside the
    // matrix makes at() throw std::out_of_range, leaving the caller's matrix untouched.
    TRankMatrix edited = matrix;
    for (const TRankEdit& edit : edits) {
        if (edit.IsImportance()) {
            edited.Importance.at(edit.Criterion) = edit.NewRank;
        } else {
            edited.Rank.at(edit.Criterion).at(static_cast<std::size_t>(edit.Alternative)) =
                edit.NewRank;
        }
    }
    return edited;
}

TWhy WhyWinner(const TRankMatrix& matrix)
{
    const std::vector<int64_t> scores = ExactScores(matrix);
    const int64_t total = Sum(scores);
    TWhy why;
    why.Winner = ResultWinner(matrix);
    why.RunnerUp = BestOtherThan(scores, why.Winner);
    why.Gap = scores[why.Winner] - scores[why.RunnerUp];
    why.GapPoints = Points(why.Gap, total);
    long double weightSum = 0;
    for (int32_t importance : matrix.Importance) {
        // An importance weighs by its reciprocal, so 1 is the heaviest. Importances 1 and 2 sum to
        // 1.5 and give weights of about 66.7 and 33.3. No importance may be zero here.
        weightSum += 1.0L / importance;
    }
    for (std::size_t i = 0; i < matrix.Criteria(); ++i) {
        const int32_t importance = matrix.Importance[i];
        // Positive where the criterion favours the winner, negative where it favours the
        // runner-up. Over all criteria these differences add up to Gap.
        const int64_t delta = ExactTerm(importance, matrix.Rank[i][why.Winner]) -
                              ExactTerm(importance, matrix.Rank[i][why.RunnerUp]);
        why.Contributions.push_back({i, delta, Points(delta, total)});
        if (const auto leader = LeaderWithout(matrix, scores, why.Winner, i)) {
            why.Decisive.push_back({i, *leader});
        }
        why.Weights.push_back(100.0L / importance / weightSum);
    }
    return why;
}

TRemarks FindRemarks(const TRankMatrix& matrix)
{
    TRemarks remarks;
    const std::size_t alternatives = matrix.Alternatives();
    for (std::size_t worse = 0; worse < alternatives; ++worse) {
        TDominated dominated{worse, {}};
        for (std::size_t better = 0; better < alternatives; ++better) {
            if (better != worse && Dominates(matrix, better, worse)) {
                dominated.By.push_back(better);
            }
        }
        if (!dominated.By.empty()) {
            remarks.Dominated.push_back(dominated);
        }
    }
    std::vector<bool> grouped(alternatives, false);
    for (std::size_t first = 0; first < alternatives; ++first) {
        std::vector<std::size_t> group{first};
        for (std::size_t other = first + 1; other < alternatives; ++other) {
            // Columns already in a group are skipped, so each set is reported once, under its
            // lowest index. If 0, 2 and 3 are alike, the pass for 0 collects all three and the
            // passes for 2 and 3 add nothing.
            if (!grouped[other] && SameRanks(matrix, first, other)) {
                group.push_back(other);
                grouped[other] = true;
            }
        }
        if (!grouped[first] && group.size() > 1) {
            remarks.Identical.push_back(group);
        }
        grouped[first] = true;
    }
    for (std::size_t i = 0; i < matrix.Criteria(); ++i) {
        const std::vector<int32_t>& ranks = matrix.Rank[i];
        // Finding no unequal neighbours means the whole row holds one rank, so the criterion does
        // not separate the alternatives.
        if (std::adjacent_find(ranks.begin(), ranks.end(), std::not_equal_to<>()) == ranks.end()) {
            remarks.ConstantCriteria.push_back(i);
        }
    }
    return remarks;
}

std::vector<TImportanceWhatIf> ImportanceWhatIf(const TRankMatrix& matrix)
{
    const std::vector<int64_t> scores = ExactScores(matrix);
    std::vector<TImportanceWhatIf> whatIf;
    for (std::size_t i = 0; i < matrix.Criteria(); ++i) {
        TImportanceWhatIf& criterion = whatIf.emplace_back();
        criterion.Criterion = i;
        criterion.Current = matrix.Importance[i];
        for (int32_t importance = LowestRank; importance <= HighestRank; ++importance) {
            std::vector<std::size_t> leaders = LeadersWithImportance(matrix, scores, i, importance);
            // Neighbouring importances with the same leaders share one range, so the ranges cover
            // the scale without gaps. Leaders {0}, {0}, {0, 1}, {1} at four successive values give
            // three ranges, the tie having its own.
            if (!criterion.Ranges.empty() && criterion.Ranges.back().Leaders == leaders) {
                criterion.Ranges.back().To = importance;
            } else {
                criterion.Ranges.push_back({importance, importance, std::move(leaders)});
            }
        }
    }
    return whatIf;
}

TAnalysis Analyse(const TRankMatrix& matrix)
{
    TAnalysis analysis;
    analysis.Bar = AnalysisBar(matrix);
    // Percentages and winner are filled in before the bar is looked at, so a barred matrix still
    // has them. Its Top is then just that winner, and the remaining steps are skipped; WhyWinner
    // in particular needs a second alternative to compare with.
    analysis.Percent = ResultPercent(matrix);
    analysis.Winner = ResultWinner(matrix);
    if (analysis.Bar != TAnalysisBar::None) {
        analysis.Top = {analysis.Winner};
        return analysis;
    }
    analysis.Scores = ExactScores(matrix);
    analysis.Top = TopAlternatives(analysis.Scores);
    analysis.Flip = SmallestFlip(matrix);
    analysis.Why = WhyWinner(matrix);
    analysis.Remarks = FindRemarks(matrix);
    analysis.WhatIf = ImportanceWhatIf(matrix);
    return analysis;
}

} // namespace vorsinta
