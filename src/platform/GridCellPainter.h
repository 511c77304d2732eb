#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QPainter;

namespace vorsinta {

// What the parts of a string grid (its fixed row and column, its corner and its data cells'
// delegate) ask of the grid: they draw nothing themselves. Cells are addressed (ACol, ARow) over
// the whole rectangle, fixed cells included.
class TGridCellPainter {
public:
    // Fills the cell by its kind and draws it; painter is in the grid widget's coordinates.
    virtual void PaintCell(QPainter& painter, int ACol, int ARow) = 0;
    // The colour of the room past the last row and column.
    virtual QColor BackgroundColor() const = 0;
    // The cell's tooltip: its whole text when that is drawn cut short, else empty.
    virtual QString CellHint(int ACol, int ARow) const = 0;
    // The size of the cells of a column, without the grid line.
    virtual QSize CellSize(int ACol) const = 0;

protected:
    ~TGridCellPainter() = default;
};

} // namespace vorsinta
