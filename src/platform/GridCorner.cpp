/*
 * Draws cell (0, 0) through the grid's painter and answers tooltip events with that cell's hint.
 */
#include "platform/GridCorner.h"

#include "platform/GridCellPainter.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace vorsinta {

TGridCorner::TGridCorner(QWidget* grid, TGridCellPainter& painter)
    : QWidget(grid), FPainter(painter)
{
}

bool TGridCorner::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const QString hint = FPainter.CellHint(0, 0);
    if (hint.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint, this);
    }
    return true;
}

void TGridCorner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Moves the origin from this widget's corner to its parent's, since PaintCell draws in the
    // grid's coordinates.
    painter.translate(-pos());
    FPainter.PaintCell(painter, 0, 0);
}

} // namespace vorsinta
