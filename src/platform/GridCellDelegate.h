#pragma once

#include <QAbstractItemDelegate>

namespace vorsinta {

class TGridCellPainter;
class TGridModel;

// Hands the drawing of every data cell of a string grid to the grid; the grid edits nothing
// itself.
class TGridCellDelegate : public QAbstractItemDelegate {
public:
    // view is the grid's table view, painter and model that grid.
    TGridCellDelegate(QAbstractItemView* view, TGridCellPainter& painter, const TGridModel& model);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& cellIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& cellIndex) const override;

private:
    QAbstractItemView* FView;
    TGridCellPainter& FPainter;
    const TGridModel& FModel;
};

} // namespace vorsinta
