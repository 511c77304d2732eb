#include "platform/GridCorner.h"

#include "platform/StringGrid.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace vorsinta {

TGridCorner::TGridCorner(TStringGrid* grid) : QWidget(grid), FGrid(grid) {}

bool TGridCorner::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const QString hint = FGrid->CellHint(0, 0);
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
    painter.translate(-pos());
    FGrid->PaintCell(painter, 0, 0);
}

} // namespace vorsinta
