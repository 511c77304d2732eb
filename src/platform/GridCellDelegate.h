#pragma once

#include <QAbstractItemDelegate>

namespace vorsinta {

class TStringGrid;

// Hands the drawing of every data cell of a string grid to the grid; the grid edits nothing
// itself.
class TGridCellDelegate : public QAbstractItemDelegate {
public:
    explicit TGridCellDelegate(TStringGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& cellIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& cellIndex) const override;

private:
    TStringGrid* FGrid;
};

} // namespace vorsinta
