#include "platform/GridHeader.h"

#include "platform/GridCellPainter.h"
#include "platform/GridModel.h"

#include <QPainter>
#include <algorithm>

namespace vorsinta {

TGridHeader::TGridHeader(Qt::Orientation orientation, QWidget* grid, TGridCellPainter& painter,
                         const TGridModel& model)
    : QHeaderView(orientation, grid), FGrid(grid), FPainter(painter), FModel(model)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    setSectionResizeMode(QHeaderView::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QSize TGridHeader::sizeHint() const
{
    if (orientation() == Qt::Horizontal) {
        return {length(), minimumHeight()};
    }
    return {minimumWidth(), length()};
}

// The style would draw the room past the last fixed cell as an empty header; it belongs to the
// grid's background instead, as the room past the last data cell does.
void TGridHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    const int end = length() - offset();
    QRect room = viewport()->rect();
    if (orientation() == Qt::Horizontal) {
        room.setLeft(std::max(end, 0));
    } else {
        room.setTop(std::max(end, 0));
    }
    if (room.isEmpty()) {
        return;
    }
    QPainter painter(viewport());
    painter.fillRect(room, FPainter.BackgroundColor());
}

void TGridHeader::paintSection(QPainter* painter, const QRect&, int logicalIndex) const
{
    painter->save();
    painter->translate(-viewport()->mapTo(FGrid, QPoint()));
    if (orientation() == Qt::Horizontal) {
        FPainter.PaintCell(*painter, logicalIndex + FModel.FixedCols(), 0);
    } else {
        FPainter.PaintCell(*painter, 0, logicalIndex + FModel.FixedRows());
    }
    painter->restore();
}

} // namespace vorsinta
