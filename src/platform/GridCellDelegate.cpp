/*
 * Passes the view's paint and size requests for data cells on to the grid's painter, adding the
 * fixed counts to address the whole grid. With one fixed column and row, index (0, 0) becomes cell
 * (1, 1).
 */
#include "platform/GridCellDelegate.h"

#include "platform/GridCellPainter.h"
#include "platform/GridModel.h"

#include <QAbstractItemView>
#include <QPainter>

namespace vorsinta {

TGridCellDelegate::TGridCellDelegate(QAbstractItemView* view, TGridCellPainter& painter,
                                     const TGridModel& model)
    : QAbstractItemDelegate(view), FView(view), FPainter(painter), FModel(model)
{
}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem&,
                              const QModelIndex& cellIndex) const
{
    // The view uses the same painter for further cells, so the shifted origin must not outlast
    // this call.
    painter->save();
    // The item view paints in its viewport; the grid draws in its own coordinates.
    painter->translate(-FView->viewport()->geometry().topLeft());
    FPainter.PaintCell(*painter, cellIndex.column() + FModel.FixedCols(),
                       cellIndex.row() + FModel.FixedRows());
    painter->restore();
}

QSize TGridCellDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& cellIndex) const
{
    return FPainter.CellSize(cellIndex.column() + FModel.FixedCols());
}

} // namespace vorsinta
