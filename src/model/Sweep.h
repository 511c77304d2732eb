#pragma once

#include "model/Analysis.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorsinta {

// The sweep of one cell of the matrix: every other rank fixed, the cell set to each rank 1..10
// in turn, the shares and the best choice at each. It is ten scorings of the matrix, done by
// the scoring itself, and the best choice is decided on exact scores as the analysis decides.

// The cell swept: a criterion's importance, or one alternative's rank under a criterion.
struct TSweepCell {
    std::size_t Criterion = 0;
    int Alternative = TRankEdit::ImportanceColumn; // an alternative's index, or ImportanceColumn

    bool IsImportance() const { return Alternative == TRankEdit::ImportanceColumn; }
    bool operator==(const TSweepCell&) const = default;
};

// The shares and leaders at one rank of the swept cell.
struct TSweepPoint {
    int32_t Rank = 0;
    std::vector<long double> Percent; // as the result lines would show them
    std::vector<std::size_t> Leaders; // of the greatest exact score; more than one: a tie
};

struct TSweep {
    TSweepCell Cell;
    int32_t Current = 0;                  // the cell's rank now
    std::vector<TSweepPoint> Points;      // ranks 1..10 in order
    std::vector<TImportanceRange> Ranges; // runs of ranks with the same leaders, in order

    // The ranks at which the leaders differ from those of the rank before: the first rank of
    // every range but the first.
    std::vector<int32_t> ChangePoints() const;
};

// Expects a matrix of AnalysisBar None and a cell inside it.
TSweep SweepOf(const TRankMatrix& matrix, const TSweepCell& cell);

// The cell the report sweeps: the importance of the first decisive criterion, or of the first
// criterion when none is decisive.
TSweepCell ReportSweepCell(const TAnalysis& analysis);

} // namespace vorsinta
