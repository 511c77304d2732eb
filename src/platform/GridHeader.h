#pragma once

#include <QHeaderView>

namespace vorsinta {

class TStringGrid;

// A string grid's fixed row or column: its sections are the fixed cells, drawn by the grid.
class TGridHeader : public QHeaderView {
public:
    TGridHeader(Qt::Orientation orientation, TStringGrid* grid);

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    TStringGrid* FGrid;
};

} // namespace vorsinta
