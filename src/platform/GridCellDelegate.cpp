#include "platform/GridCellDelegate.h"

#include "platform/StringGrid.h"

#include <QPainter>

namespace vorsinta {

TGridCellDelegate::TGridCellDelegate(TStringGrid* grid) : QAbstractItemDelegate(grid), FGrid(grid)
{
}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem&,
                              const QModelIndex& cellIndex) const
{
    painter->save();
    painter->translate(-FGrid->ViewportOrigin());
    FGrid->PaintCell(*painter, cellIndex.column() + FGrid->FixedCols(),
                     cellIndex.row() + FGrid->FixedRows());
    painter->restore();
}

QSize TGridCellDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& cellIndex) const
{
    const int ACol = cellIndex.column() + FGrid->FixedCols();
    return {FGrid->ColWidths(ACol), FGrid->DefaultRowHeight()};
}

} // namespace vorsinta
