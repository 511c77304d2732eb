#pragma once

#include <QHeaderView>

namespace vorsinta {

class TGridCellPainter;
class TGridModel;

// A string grid's fixed row or column: its sections are the fixed cells, drawn by the grid.
class TGridHeader : public QHeaderView {
public:
    // grid is the widget the header belongs to, painter and model that grid.
    TGridHeader(Qt::Orientation orientation, QWidget* grid, TGridCellPainter& painter,
                const TGridModel& model);

    // The breadth the grid has fixed (the fixed row's height, the fixed column's width) and
    // the sections' length. The header is never measured by its contents: Qt's measure reads
    // up to 200 sections, and the table view asks it at every layout of the grid.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QWidget* FGrid;
    TGridCellPainter& FPainter;
    const TGridModel& FModel;
};

} // namespace vorsinta
