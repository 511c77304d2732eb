/*
 * Tries every allowed rank in one cell of the matrix and records the shares and leaders for each.
 * SweepOf edits a fresh copy per rank, so the given matrix stays as it was.
 */
#include "model/Sweep.h"

#include "model/RankEntry.h"

namespace vorsinta {

namespace {

TRankEdit EditOf(const TRankMatrix& matrix, const TSweepCell& cell, int32_t rank)
{
    const int32_t old =
        cell.IsImportance()
            ? matrix.Importance.at(cell.Criterion)
            : matrix.Rank.at(cell.Criterion).at(static_cast<std::size_t>(cell.Alternative));
    return {cell.Criterion, cell.Alternative, old, rank};
}

} // namespace

// The first range starts at the lowest rank, where nothing changes yet, so it is skipped: ranges
// 1-3 and 4-10 give the point 4.
std::vector<int32_t> TSweep::ChangePoints() const
{
    std::vector<int32_t> points;
    for (std::size_t k = 1; k < Ranges.size(); ++k) {
        points.push_back(Ranges[k].From);
    }
    return points;
}

TSweep SweepOf(const TRankMatrix& matrix, const TSweepCell& cell)
{
    TSweep sweep;
    sweep.Cell = cell;
    sweep.Current = EditOf(matrix, cell, LowestRank).OldRank;
    for (int32_t rank = LowestRank; rank <= HighestRank; ++rank) {
        const TRankMatrix swept = WithEdits(matrix, {EditOf(matrix, cell, rank)});
        TSweepPoint& point = sweep.Points.emplace_back();
        point.Rank = rank;
        point.Percent = ResultPercent(swept);
        point.Leaders = TopAlternatives(ExactScores(swept));
        // Only neighbouring ranks merge; leaders that return after a gap open a new range.
        if (!sweep.Ranges.empty() && sweep.Ranges.back().Leaders == point.Leaders) {
            sweep.Ranges.back().To = rank;
        } else {
            sweep.Ranges.push_back({rank, rank, point.Leaders});
        }
    }
    return sweep;
}

TSweepCell ReportSweepCell(const TAnalysis& analysis)
{
    TSweepCell cell;
    // Without a decisive criterion the cell keeps its default.
    if (!analysis.Why.Decisive.empty()) {
        cell.Criterion = analysis.Why.Decisive.front().Criterion;
    }
    return cell;
}

} // namespace vorsinta
