#pragma once

#include "report/Report.h"

#include <QFont>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

class QPaintDevice;

namespace vorsinta {

// The texts of a table of the report: Cells[row][column], the first row its heading.
struct TTextTable {
    std::vector<std::vector<QString>> Cells;
};

// The evaluation matrix as a table: upright, a criterion in each row and an alternative in
// each column; turned, an alternative in each row under a row of the criteria's importance.
TTextTable MatrixTextTable(const TReportMatrix& matrix, bool turned);

// The fonts a table is measured and written in, and what each cell adds to its text's width
// (paddings and border), in the device's pixels.
struct TTableFonts {
    QFont Heading;
    QFont Body;
    qreal CellExtra = 0;
};

// Widths of the columns that share width by their content, so that no word is ever broken:
// each column gets its longest word, and what is left goes to the columns in proportion to
// what their longest texts want beyond that, none more than it wants. Nothing when the longest
// words alone do not fit. Measured on device.
std::optional<QList<qreal>> ColumnWidthsByContent(const TTextTable& table, qreal width,
                                                  const TTableFonts& fonts,
                                                  const QPaintDevice* device);

} // namespace vorsinta
