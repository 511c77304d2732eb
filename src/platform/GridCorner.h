#pragma once

#include <QWidget>

namespace vorsinta {

class TStringGrid;

// The cell of a string grid where the fixed row and the fixed column meet, a small widget over
// the view's header corner: drawn by the grid, with the cell's tooltip.
class TGridCorner : public QWidget {
public:
    explicit TGridCorner(TStringGrid* grid);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TStringGrid* FGrid;
};

} // namespace vorsinta
