#pragma once

#include <QWidget>

namespace vorsinta {

class TGridCellPainter;

// The cell of a string grid where the fixed row and the fixed column meet, a small widget over
// the view's header corner: drawn by the grid, with the cell's tooltip.
class TGridCorner : public QWidget {
public:
    // grid is the widget the corner belongs to, painter that grid.
    TGridCorner(QWidget* grid, TGridCellPainter& painter);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TGridCellPainter& FPainter;
};

} // namespace vorsinta
