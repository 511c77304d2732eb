/*
 * Presents a text grid with up to one fixed row and column by splitting it between a table view,
 * its two headers and a corner widget. Callers count cells over the whole grid, while the view's
 * indexes start after the fixed cells, so the methods add or subtract FixedCols and FixedRows when
 * they cross over. Header sections hold the cell size plus the grid line, which is why
 * FGridLineWidth is added on writing and subtracted on reading. Changes to counts or fixed cells
 * end in KeepCurrentCell, which puts the current cell back among the data cells. Painting runs
 * through PaintCell, which lends its painter to DrawCell as FCanvas.
 */
#include "platform/StringGrid.h"

#include "platform/Errors.h"
#include "platform/GridCellDelegate.h"
#include "platform/GridCorner.h"
#include "platform/GridHeader.h"
#include "platform/GridModel.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace vorsinta {

// Members are initialised in the order the class declares them, so FModel must stay declared ahead
// of the headers and the delegate, which are handed a reference to it.
TStringGrid::TStringGrid(QWidget* parent)
    : QTableView(parent), FModel(new TGridModel(this)),
      FColumnHeader(new TGridHeader(Qt::Horizontal, this, *this, *FModel)),
      FRowHeader(new TGridHeader(Qt::Vertical, this, *this, *FModel)),
      FCorner(new TGridCorner(this, *this)), FDelegate(new TGridCellDelegate(this, *this, *FModel))
{
    setHorizontalHeader(FColumnHeader);
    setVerticalHeader(FRowHeader);
    setModel(FModel);
    setItemDelegate(FDelegate);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setGridStyle(Qt::SolidLine);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TStringGrid::ShowPopupMenu);

    // Routes the model's hint lookup back to the grid, because whether a text is cut short depends
    // on column width and font.
    FModel->HintOf = [this](int ACol, int ARow) { return CellHint(ACol, ARow); };
    FModel->SetFixed(1, 1);
    FFixedColWidths.assign(1, FDefaultColWidth);
    FModel->SetCols(5);
    FModel->SetRows(5);
    SetDefaultColWidth(FDefaultColWidth);
    SetDefaultRowHeight(FDefaultRowHeight);
    // Comes last, when data cells exist; with one fixed row and column the starting cell is (1,
    // 1).
    KeepCurrentCell();
}

TStringGrid::~TStringGrid() = default;

int TStringGrid::ColCount() const
{
    return FModel->Cols();
}

void TStringGrid::SetColCount(int count)
{
    // A count equal to FixedCols is accepted and leaves no data column; a smaller one is ignored
    // without an error.
    if (count < FixedCols() || count == ColCount()) {
        return;
    }
    // Read before the model changes, since the current index may differ afterwards. Shrinking from
    // 5 columns to 3 with column 4 current gives min(4, 2), so column 2 becomes current.
    const int oldCol = Col();
    FModel->SetCols(count);
    KeepCurrentCell(std::min(oldCol, count - 1), Row());
}

int TStringGrid::RowCount() const
{
    return FModel->Rows();
}

void TStringGrid::SetRowCount(int count)
{
    if (count < FixedRows() || count == RowCount()) {
        return;
    }
    const int oldRow = Row();
    FModel->SetRows(count);
    KeepCurrentCell(Col(), std::min(oldRow, count - 1));
    // The scroll range follows at once, so that TopRow is right straight after the change.
    updateGeometries();
}

int TStringGrid::FixedCols() const
{
    return FModel->FixedCols();
}

void TStringGrid::SetFixedCols(int count)
{
    // At least one data column must remain, so a grid of one column cannot have it fixed.
    if (count < 0 || count > 1 || count >= ColCount()) {
        RaiseGridIndexError();
    }
    if (count == FixedCols()) {
        return;
    }
    // Widths are saved by whole-grid column before the split moves: going from 1 fixed column to
    // 0, column 1 changes from header section 0 to section 1, and its width has to move along.
    const std::vector<int> widths = AllColWidths();
    FModel->SetFixed(count, FixedRows());
    // The list must have its new length before ApplyColWidths runs, because SetColWidths writes
    // into it by index.
    FFixedColWidths.assign(static_cast<size_t>(count), FDefaultColWidth);
    ApplyColWidths(widths);
    ApplyFixedSizes();
    KeepCurrentCell(std::max(count, 0), Row());
}

int TStringGrid::FixedRows() const
{
    return FModel->FixedRows();
}

void TStringGrid::SetFixedRows(int count)
{
    if (count < 0 || count > 1 || count >= RowCount()) {
        RaiseGridIndexError();
    }
    if (count == FixedRows()) {
        return;
    }
    // The row split goes through the same SetFixed call as the column split, so the column widths
    // are put back here too.
    const std::vector<int> widths = AllColWidths();
    FModel->SetFixed(FixedCols(), count);
    ApplyColWidths(widths);
    ApplyFixedSizes();
    KeepCurrentCell(Col(), std::max(count, Row()));
}

QString TStringGrid::Cells(int ACol, int ARow) const
{
    CheckCell(ACol, ARow);
    return FModel->Text(ACol, ARow);
}

// Passes the batch to the model; each call needs a matching EndUpdate, which TGridUpdate
// guarantees even when an exception leaves the scope.
void TStringGrid::BeginUpdate()
{
    FModel->BeginBatch();
}

void TStringGrid::EndUpdate()
{
    FModel->EndBatch();
}

void TStringGrid::SetCells(int ACol, int ARow, const QString& text)
{
    CheckCell(ACol, ARow);
    FModel->SetText(ACol, ARow, text);
    // The corner is a widget of its own, so it is asked to repaint directly, even inside a batch.
    if (ACol < FixedCols() && ARow < FixedRows()) {
        FCorner->update();
        // A screen reader finds no text in a table's corner; the grid's description carries it.
        setAccessibleDescription(text.trimmed());
    }
}

// Leaves the same room as TextRect does for the standard drawing: a 64 pixel cell gives 62 for the
// text. The two must agree, or CellHint would offer tooltips for texts drawn whole.
QString TStringGrid::DrawnText(int ACol, int ARow) const
{
    const QRect rect = CellRect(ACol, ARow);
    return FittedText(Cells(ACol, ARow), rect.width() - TextInset, fontMetrics());
}

QString TStringGrid::CellHint(int ACol, int ARow) const
{
    const QString text = Cells(ACol, ARow);
    return DrawnText(ACol, ARow) == text ? QString() : text;
}

// Turns the view's column into a grid column: with one fixed column, view column 3 is reported as
// 4. Without a current index the first data column is reported, even if the grid has none.
int TStringGrid::Col() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() + FixedCols() : FixedCols();
}

void TStringGrid::SetCol(int ACol)
{
    // A column without a data row has no cell to make current, so that case raises the error as
    // well.
    if (ACol < FixedCols() || ACol >= ColCount() || RowCount() <= FixedRows()) {
        RaiseGridIndexError();
    }
    if (ACol != Col()) {
        setCurrentIndex(FModel->index(Row() - FixedRows(), ACol - FixedCols()));
    }
}

int TStringGrid::Row() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + FixedRows() : FixedRows();
}

void TStringGrid::SetRow(int ARow)
{
    if (ARow < FixedRows() || ARow >= RowCount() || ColCount() <= FixedCols()) {
        RaiseGridIndexError();
    }
    if (ARow != Row()) {
        setCurrentIndex(FModel->index(ARow - FixedRows(), Col() - FixedCols()));
    }
}

// rowAt gives -1 when no row lies at the top of the viewport; the first data row is reported then.
int TStringGrid::TopRow() const
{
    const int first = rowAt(0);
    return (first < 0 ? 0 : first) + FixedRows();
}

void TStringGrid::SetTopRow(int ARow)
{
    if (ARow < FixedRows() || ARow >= RowCount()) {
        RaiseGridIndexError();
    }
    // Scrolling per item makes the scroll bar's value a row number. The bar limits it to its
    // range, so a row near the end may come into view below the top.
    verticalScrollBar()->setValue(ARow - FixedRows());
}

int TStringGrid::VisibleRowCount() const
{
    // Counts the rows there is room for, not those that exist: with 24 pixel rows and a 1 pixel
    // line, a viewport of 130 gives 130 / 25 = 5. The lower limit of 1 keeps the division from
    // failing at zero height.
    const int step = FDefaultRowHeight + FGridLineWidth;
    return std::max(viewport()->height() / std::max(step, 1), 0);
}

int TStringGrid::DefaultColWidth() const
{
    return FDefaultColWidth;
}

void TStringGrid::SetDefaultColWidth(int width)
{
    FDefaultColWidth = width;
    std::fill(FFixedColWidths.begin(), FFixedColWidths.end(), width);
    // The default size serves columns added later; the loop below resizes the existing ones.
    FColumnHeader->setDefaultSectionSize(width + FGridLineWidth);
    for (int section = 0; section < FColumnHeader->count(); ++section) {
        FColumnHeader->resizeSection(section, width + FGridLineWidth);
    }
    ApplyFixedSizes();
}

int TStringGrid::ColWidths(int ACol) const
{
    if (ACol < 0 || ACol >= ColCount()) {
        RaiseGridIndexError();
    }
    // A fixed column's width lives in FFixedColWidths because the vertical header draws that
    // column and has no section for it.
    if (ACol < FixedCols()) {
        return FFixedColWidths[static_cast<size_t>(ACol)];
    }
    return FColumnHeader->sectionSize(ACol - FixedCols()) - FGridLineWidth;
}

void TStringGrid::SetColWidths(int ACol, int width)
{
    if (ACol < 0 || ACol >= ColCount()) {
        RaiseGridIndexError();
    }
    if (ACol < FixedCols()) {
        FFixedColWidths[static_cast<size_t>(ACol)] = width;
        ApplyFixedSizes();
    } else {
        FColumnHeader->resizeSection(ACol - FixedCols(), width + FGridLineWidth);
    }
}

int TStringGrid::DefaultRowHeight() const
{
    return FDefaultRowHeight;
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    FDefaultRowHeight = height;
    FRowHeader->setDefaultSectionSize(height + FGridLineWidth);
    ApplyFixedSizes();
}

// Fixed cells take their place from the header's geometry, data cells from the viewport's origin
// plus the scrolled section position, so a cell out of view gets coordinates outside the viewport.
// Unscrolled, with a 64 pixel fixed column, a 1 pixel line and no frame, column 1 starts at 65 and
// column 2 at 130. A cell outside the grid gives an empty rectangle instead of an error.
QRect TStringGrid::CellRect(int ACol, int ARow) const
{
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount()) {
        return {};
    }
    const QPoint origin = ViewportOrigin();
    const int left = ACol < FixedCols()
                         ? FRowHeader->geometry().left()
                         : origin.x() + FColumnHeader->sectionViewportPosition(ACol - FixedCols());
    const int top = ARow < FixedRows()
                        ? FColumnHeader->geometry().top()
                        : origin.y() + FRowHeader->sectionViewportPosition(ARow - FixedRows());
    return {left, top, ColWidths(ACol), FDefaultRowHeight};
}

int TStringGrid::GridLineWidth() const
{
    return FGridLineWidth;
}

void TStringGrid::SetGridLineWidth(int width)
{
    width = std::clamp(width, 0, 1);
    if (width == FGridLineWidth) {
        return;
    }
    // Must be read while FGridLineWidth still has its old value: a section of 65 then reads as a
    // 64 pixel column. After switching to 0 the same section would read as 65, and columns would
    // grow.
    const std::vector<int> widths = AllColWidths();
    FGridLineWidth = width;
    setShowGrid(width > 0);
    FColumnHeader->setDefaultSectionSize(FDefaultColWidth + width);
    ApplyColWidths(widths);
    // Setting the unchanged height again resizes the row sections and the fixed header sizes to
    // the new line width.
    SetDefaultRowHeight(FDefaultRowHeight);
}

TColor TStringGrid::FixedColor() const
{
    return FFixedColor;
}

void TStringGrid::SetFixedColor(TColor color)
{
    FFixedColor = color;
    FColumnHeader->viewport()->update();
    FRowHeader->viewport()->update();
    FCorner->update();
}

TColor TStringGrid::Color() const
{
    return FColor;
}

void TStringGrid::SetColor(TColor color)
{
    FColor = color;
    viewport()->update();
    FColumnHeader->viewport()->update();
    FRowHeader->viewport()->update();
}

TGridOptions TStringGrid::Options() const
{
    return FOptions;
}

void TStringGrid::SetOptions(TGridOptions options)
{
    FOptions = options;
    FColumnHeader->setSectionResizeMode(options.testFlag(goColSizing) ? QHeaderView::Interactive
                                                                      : QHeaderView::Fixed);
    setTabKeyNavigation(options.testFlag(goTabs));
    // Switching goRowSelect changes how far the selection reaches although the current cell stays,
    // so currentChanged would not bring it up to date.
    SelectCurrentCell();
    viewport()->update();
}

TScrollStyle TStringGrid::ScrollBars() const
{
    return FScrollBars;
}

void TStringGrid::SetScrollBars(TScrollStyle style)
{
    FScrollBars = style;
    const bool horizontal = style == ssHorizontal || style == ssBoth;
    const bool vertical = style == ssVertical || style == ssBoth;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// The grid keeps a plain pointer and does not delete the menu, which must live until it is
// replaced or removed with null. Shortcuts are attached for the actions the menu holds at this
// call; later additions need another call.
void TStringGrid::SetPopupMenu(QMenu* menu)
{
    if (FPopupMenu) {
        for (QAction* action : FPopupMenu->actions()) {
            removeAction(action);
        }
    }
    FPopupMenu = menu;
    if (!menu) {
        return;
    }
    // The shortcuts work while the grid or its in-place editor has the focus, and the shortcut
    // is looked up before the focused widget sees the key.
    for (QAction* action : menu->actions()) {
        // The context is a property of the action itself, so it also applies wherever else that
        // action has been added.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
}

QMenu* TStringGrid::PopupMenu() const
{
    return FPopupMenu;
}

QPainter* TStringGrid::Canvas() const
{
    return FCanvas;
}

void TStringGrid::DrawCell(int ACol, int ARow, const QRect& Rect, TGridDrawState)
{
    TextRect(Rect, Rect.left() + TextInset, Rect.top() + TextInset, Cells(ACol, ARow));
}

void TStringGrid::KeyDown(int&, Qt::KeyboardModifiers) {}

void TStringGrid::KeyPress(QChar&) {}

// Does nothing outside PaintCell, where FCanvas is null.
void TStringGrid::TextRect(const QRect& Rect, int X, int Y, const QString& Text)
{
    if (!FCanvas || Text.isEmpty()) {
        return;
    }
    FCanvas->save();
    FCanvas->setClipRect(Rect, Qt::IntersectClip);
    // QRect::right() is the last pixel inside, hence the + 1: a cell at 0 of width 64 with X = 2
    // leaves 63 + 1 - 2 = 62. The height is at least one line of text; the clip still cuts it at
    // the cell's edge.
    const QRect room(X, Y, std::max(Rect.right() + 1 - X, 0),
                     std::max(Rect.bottom() + 1 - Y, FCanvas->fontMetrics().height()));
    FCanvas->drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      FittedText(Text, room.width(), FCanvas->fontMetrics()));
    FCanvas->restore();
}

// The room past the last row and column shows the grid's colour, like the data cells.
void TStringGrid::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class paints, since a widget may have
        // just one active painter at a time.
        QPainter painter(viewport());
        painter.fillRect(event->rect(), BackgroundColor());
    }
    QTableView::paintEvent(event);
}

// KeyDown and KeyPress get copies by reference, and clearing one stops the handling. Any other
// change to them is dropped, because the base class receives the original event.
void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    KeyDown(key, event->modifiers());
    if (key == 0) {
        event->accept();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty()) {
        // Only the first UTF-16 unit of the event's text reaches KeyPress.
        QChar character = text.at(0);
        KeyPress(character);
        if (character.isNull()) {
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

// Typing on a grid selects nothing: the characters belong to KeyPress.
void TStringGrid::keyboardSearch(const QString&) {}

void TStringGrid::updateGeometries()
{
    // Runs first, because it places the two headers whose geometry the corner takes over.
    QTableView::updateGeometries();
    const bool cornerShown = FixedCols() > 0 && FixedRows() > 0;
    FCorner->setVisible(cornerShown);
    if (cornerShown) {
        FCorner->setGeometry(FRowHeader->geometry().left(), FColumnHeader->geometry().top(),
                             FRowHeader->width(), FColumnHeader->height());
        FCorner->raise();
    }
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The view's NoSelection mode leaves the selection alone, so it is moved here along with the
    // current cell.
    SelectCurrentCell();
    // The base scrolls only a grid on screen; a grid being set up follows its current cell too.
    if (current.isValid()) {
        scrollTo(current);
    }
    if (FOptions.testFlag(goRowSelect)) {
        // StateOf highlights by row in this mode, so cells across the old and the new row change
        // their look.
        viewport()->update();
    }
}

// Works in grid coordinates, as CellRect does, so the caller must have shifted the painter from
// the header or viewport to match.
void TStringGrid::PaintCell(QPainter& painter, int ACol, int ARow)
{
    const QRect rect = CellRect(ACol, ARow);
    const TGridDrawState state = StateOf(ACol, ARow);
    const QPalette& colours = palette();
    QColor background = BackgroundColor();
    QColor text = colours.color(QPalette::Text);
    // Fixed comes first, so a fixed cell keeps its own colours whatever the current row is.
    if (state.testFlag(gdFixed)) {
        background = ColorToQColor(FFixedColor, colours);
        text = colours.color(QPalette::WindowText);
    } else if (state.testFlag(gdSelected)) {
        background = colours.color(QPalette::Highlight);
        text = colours.color(QPalette::HighlightedText);
    }

    painter.save();
    painter.setFont(font());
    painter.fillRect(rect, background);
    if (state.testFlag(gdFixed) && FGridLineWidth > 0) {
        // The view draws the lines of the data cells; those of the fixed cells are drawn here.
        painter.setPen(GridLineColor());
        painter.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
        painter.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
    }
    painter.setPen(text);
    FCanvas = &painter;
    // DrawCell can be overridden and Cells can throw; FCanvas must not outlive the painter it
    // points to, and the painter's saved state has to be restored before the exception goes on.
    try {
        DrawCell(ACol, ARow, rect, state);
    } catch (...) {
        FCanvas = nullptr;
        painter.restore();
        throw;
    }
    FCanvas = nullptr;
    if (state.testFlag(gdFocused)) {
        // A dotted frame in the text's colour, seen on the highlight whatever the style: the
        // styles draw their focus frame only after the user has pressed Tab, and some in a
        // colour that vanishes on the highlight.
        painter.setPen(QPen(text, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // An outline drawn with a 1 pixel pen reaches one pixel past the rectangle's width and
        // height. For a 64 by 24 cell at (0, 0) the frame runs over x 1 to 62 and y 1 to 22, one
        // pixel inside each edge.
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    }
    painter.restore();
}

QSize TStringGrid::CellSize(int ACol) const
{
    return {ColWidths(ACol), FDefaultRowHeight};
}

TGridDrawState TStringGrid::StateOf(int ACol, int ARow) const
{
    // A fixed cell is reported as fixed alone, never as selected or focused.
    if (ACol < FixedCols() || ARow < FixedRows()) {
        return gdFixed;
    }
    TGridDrawState state;
    const bool currentRow = ARow == Row();
    const bool currentCell = currentRow && ACol == Col();
    if (currentCell || (currentRow && FOptions.testFlag(goRowSelect))) {
        state |= gdSelected;
    }
    // Tests the grid's own focus, so the frame goes away while a child such as an editor has it.
    if (currentCell && hasFocus()) {
        state |= gdFocused;
    }
    return state;
}

void TStringGrid::CheckCell(int ACol, int ARow) const
{
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount()) {
        RaiseGridIndexError();
    }
}

void TStringGrid::ApplyFixedSizes()
{
    FColumnHeader->setVisible(FixedRows() > 0);
    FRowHeader->setVisible(FixedCols() > 0);
    FColumnHeader->setFixedHeight(FDefaultRowHeight + FGridLineWidth);
    // With no fixed column the list is empty and front() would be undefined; otherwise it holds
    // the single fixed width.
    if (!FFixedColWidths.empty()) {
        FRowHeader->setFixedWidth(FFixedColWidths.front() + FGridLineWidth);
    }
    // The corner follows the headers' geometry, which the sizes set above may have changed.
    updateGeometries();
    FColumnHeader->viewport()->update();
    FRowHeader->viewport()->update();
    FCorner->update();
}

void TStringGrid::KeepCurrentCell(int ACol, int ARow)
{
    // Without a data cell there is nothing to make current. Returning here also keeps the clamps
    // below valid, as they need a lower bound no greater than the upper one.
    if (RowCount() <= FixedRows() || ColCount() <= FixedCols()) {
        return;
    }
    // With 5 columns, 1 of them fixed, the range is 1 to 4: column 0 becomes 1 and column 9
    // becomes 4.
    ACol = std::clamp(ACol, FixedCols(), ColCount() - 1);
    ARow = std::clamp(ARow, FixedRows(), RowCount() - 1);
    const QModelIndex wanted = FModel->index(ARow - FixedRows(), ACol - FixedCols());
    if (currentIndex() != wanted) {
        setCurrentIndex(wanted);
    }
}

// With no current index, Col and Row name the first data cell, so that cell becomes current.
void TStringGrid::KeepCurrentCell()
{
    KeepCurrentCell(Col(), Row());
}

// The user selects nothing (the view's selection mode is NoSelection); the grid itself keeps
// the selection on the cells drawn as selected, so that a screen reader hears them so.
void TStringGrid::SelectCurrentCell()
{
    const QModelIndex current = currentIndex();
    if (!selectionModel()) {
        return;
    }
    if (!current.isValid()) {
        selectionModel()->clearSelection();
        return;
    }
    // Selecting through the selection model bypasses the view's mode, and ClearAndSelect drops the
    // previous cell or row in the same step.
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
    if (FOptions.testFlag(goRowSelect)) {
        how |= QItemSelectionModel::Rows;
    }
    selectionModel()->select(current, how);
}

QString TStringGrid::FittedText(const QString& text, int room, const QFontMetrics& metrics)
{
    // A cell narrower than the text inset would give a negative room, which is taken as 0.
    return metrics.elidedText(text, Qt::ElideRight, std::max(room, 0));
}

std::vector<int> TStringGrid::AllColWidths() const
{
    std::vector<int> widths;
    for (int ACol = 0; ACol < ColCount(); ++ACol) {
        widths.push_back(ColWidths(ACol));
    }
    return widths;
}

// Stops at the shorter of the two, so columns beyond the saved list keep their present width.
void TStringGrid::ApplyColWidths(const std::vector<int>& widths)
{
    for (int ACol = 0; ACol < ColCount() && ACol < static_cast<int>(widths.size()); ++ACol) {
        SetColWidths(ACol, widths[static_cast<size_t>(ACol)]);
    }
}

QColor TStringGrid::BackgroundColor() const
{
    return ColorToQColor(FColor, palette());
}

QColor TStringGrid::GridLineColor() const
{
    // Asks the style for the same colour the table view uses for its lines, so those of fixed and
    // data cells match; the hint arrives as an int holding an ARGB value.
    QStyleOptionViewItem option;
    option.initFrom(this);
    return QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
}

void TStringGrid::ShowPopupMenu(const QPoint& position)
{
    if (FPopupMenu) {
        // The position of a scroll area's context menu signal is in viewport coordinates, so the
        // viewport does the mapping. popup returns at once without waiting for a choice.
        FPopupMenu->popup(viewport()->mapToGlobal(position));
    }
}

// The viewport's top left corner in grid coordinates, which lies past the frame and the visible
// headers.
QPoint TStringGrid::ViewportOrigin() const
{
    return viewport()->geometry().topLeft();
}

} // namespace vorsinta
