#pragma once

#include "platform/Colors.h"
#include "platform/GridCellPainter.h"

#include <QFlags>
#include <QRect>
#include <QString>
#include <QTableView>
#include <vector>

class QMenu;
class QFontMetrics;
class QPainter;

namespace vorsinta {

class TGridModel;
class TGridHeader;
class TGridCorner;
class TGridCellDelegate;

// The kind of a cell being drawn.
enum TGridDrawStateFlag {
    gdSelected = 0x1, // the cell is selected (the current cell always is)
    gdFocused = 0x2,  // the cell is the current cell and the grid has the keyboard focus
    gdFixed = 0x4     // the cell is in a fixed row or column
};
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)

// Grid behaviour that differs between the grids of the program. Grid lines are always drawn
// between all cells, fixed ones included, and the current cell is always drawn as selected.
enum TGridOption {
    goColSizing = 0x1, // the user may drag the borders between data columns
    goRowSelect = 0x2, // the whole current row is selected
    goTabs = 0x4       // Tab moves the current cell instead of the keyboard focus
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)

// Which scroll bars the grid may show (each only when the cells do not fit).
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A rectangle of text cells with fixed header rows and columns, on Qt's table view.
//
// Cells are addressed (ACol, ARow) over the whole rectangle, fixed cells included. The fixed
// row is the view's horizontal header and the fixed column its vertical header, so both stay
// in view when the data cells scroll; the corner cell is a small widget over the header
// corner. 0 or 1 fixed rows and columns are supported. The text store holds every cell; the
// grid draws what it holds.
//
// Every visible cell, fixed ones included, is drawn through DrawCell: the grid fills the cell
// with the colour of its kind (FixedColor, the highlight, or Color), sets the painter's pen to
// the matching text colour and calls DrawCell with Canvas() ready; the standard DrawCell
// writes the stored text 2 pixels in from the cell's left and top edges, clipped to the cell,
// a text too long for the cell ending in "…" with the whole text as the cell's tooltip. The
// current cell of a grid with the keyboard focus gets a dotted focus frame.
//
// For a screen reader the cells are those of Qt's table view: the current cell (or row) is
// reported selected, and the corner cell's text is the grid's description and the description
// of every row's header.
//
// Widths and heights are those of the cell itself; the grid line (GridLineWidth) lies right
// of and below each cell. Rectangles are in the grid widget's own coordinates.
//
// Keys: KeyDown sees every key pressed on the grid first; clearing its Key keeps the key from
// the standard handling (arrows, paging, Home, End). A key that then carries a character goes
// to KeyPress; typed characters do nothing else on a plain grid.
class TStringGrid : public QTableView, private TGridCellPainter {
    Q_OBJECT

public:
    explicit TStringGrid(QWidget* parent = nullptr);
    ~TStringGrid() override;

    int ColCount() const;
    void SetColCount(int count);
    int RowCount() const;
    // Shrinking below the current row makes the new last row current.
    void SetRowCount(int count);
    int FixedCols() const;
    void SetFixedCols(int count);
    int FixedRows() const;
    void SetFixedRows(int count);

    // The stored text of a cell; "Grid index out of range" outside the grid.
    QString Cells(int ACol, int ARow) const;
    // The corner cell's text is also the grid's accessible description.
    void SetCells(int ACol, int ARow, const QString& text);
    // The texts set from BeginUpdate to the matching EndUpdate reach the view together at the
    // end, so that filling many rows lays the grid out once. Pairs may nest.
    void BeginUpdate();
    void EndUpdate();
    // The text as the standard drawing writes it: the stored text, or when it does not fit in
    // the cell, its beginning with a trailing "…".
    QString DrawnText(int ACol, int ARow) const;
    // The cell's tooltip: its whole text when that is drawn cut short, else empty.
    QString CellHint(int ACol, int ARow) const override;

    // The current cell, always a non-fixed cell while there is one. Setting a fixed or outside
    // cell raises "Grid index out of range"; setting the current one does nothing. A new
    // current cell is scrolled into view.
    int Col() const;
    void SetCol(int ACol);
    int Row() const;
    void SetRow(int ARow);
    // The first non-fixed row in view.
    int TopRow() const;
    void SetTopRow(int ARow);
    // The number of non-fixed rows that fit in view wholly.
    int VisibleRowCount() const;

    int DefaultColWidth() const;
    // Gives every column this width, dropping widths set or dragged before; columns added later
    // get it too.
    void SetDefaultColWidth(int width);
    int ColWidths(int ACol) const;
    void SetColWidths(int ACol, int width);
    int DefaultRowHeight() const;
    // The height of every row, fixed ones included.
    void SetDefaultRowHeight(int height);

    // The rectangle of a cell (without its grid line), also for cells out of view.
    QRect CellRect(int ACol, int ARow) const;
    // 1 (lines between cells) or 0 (no lines).
    int GridLineWidth() const;
    void SetGridLineWidth(int width);

    // Background of the fixed cells (default clBtnFace).
    TColor FixedColor() const;
    void SetFixedColor(TColor color);
    // Background of the data cells and of the room past the last row and column (default
    // clWindow).
    TColor Color() const;
    void SetColor(TColor color);

    TGridOptions Options() const;
    void SetOptions(TGridOptions options);
    TScrollStyle ScrollBars() const;
    void SetScrollBars(TScrollStyle style);

    // Shows menu on a right click and makes its actions' shortcuts work while the grid or a
    // child of it (the in-place editor) has the focus; they take a key before the grid sees
    // it. A null menu removes it.
    void SetPopupMenu(QMenu* menu);
    QMenu* PopupMenu() const;

    // The painter of the cell being drawn, in the grid's coordinates; null outside DrawCell.
    QPainter* Canvas() const;

protected:
    // Draws one cell; Rect is CellRect(ACol, ARow). The standard drawing writes the stored text.
    virtual void DrawCell(int ACol, int ARow, const QRect& Rect, TGridDrawState State);
    // A key pressed on the grid (Qt key code, modifiers); set Key to 0 to consume it.
    virtual void KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    // A character typed on the grid; the standard handling does nothing with it.
    virtual void KeyPress(QChar& Key);

    // Writes text at (X, Y) on Canvas(), clipped to Rect, in the pen's colour; a text that
    // does not fit ends in "…".
    void TextRect(const QRect& Rect, int X, int Y, const QString& Text);

    // Pixels between a cell's left and top edges and its text.
    static constexpr int TextInset = 2;

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // Fills a cell by its kind and runs DrawCell; painter is set up in grid coordinates.
    void PaintCell(QPainter& painter, int ACol, int ARow) override;
    QSize CellSize(int ACol) const override;
    TGridDrawState StateOf(int ACol, int ARow) const;
    void CheckCell(int ACol, int ARow) const;
    void ApplyFixedSizes();
    // Makes (ACol, ARow), kept inside the non-fixed cells, the current cell.
    void KeepCurrentCell(int ACol, int ARow);
    void KeepCurrentCell();
    void SelectCurrentCell();
    static QString FittedText(const QString& text, int room, const QFontMetrics& metrics);
    std::vector<int> AllColWidths() const;
    void ApplyColWidths(const std::vector<int>& widths);
    // Color resolved for painting; also fills the room outside the cells.
    QColor BackgroundColor() const override;
    QColor GridLineColor() const;
    void ShowPopupMenu(const QPoint& position);
    QPoint ViewportOrigin() const;

    TGridModel* FModel;
    TGridHeader* FColumnHeader;
    TGridHeader* FRowHeader;
    TGridCorner* FCorner;
    TGridCellDelegate* FDelegate;
    QMenu* FPopupMenu = nullptr;
    QPainter* FCanvas = nullptr;
    std::vector<int> FFixedColWidths;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    int FGridLineWidth = 1;
    TColor FFixedColor = clBtnFace;
    TColor FColor = clWindow;
    TGridOptions FOptions;
    TScrollStyle FScrollBars = ssBoth;
};

// Holds back a grid's text changes from its view while it lives (BeginUpdate .. EndUpdate),
// also when a text cannot be fetched.
class TGridUpdate {
public:
    explicit TGridUpdate(TStringGrid& grid) : FGrid(grid) { FGrid.BeginUpdate(); }
    ~TGridUpdate() { FGrid.EndUpdate(); }
    TGridUpdate(const TGridUpdate&) = delete;
    TGridUpdate& operator=(const TGridUpdate&) = delete;

private:
    TStringGrid& FGrid;
};

} // namespace vorsinta

Q_DECLARE_OPERATORS_FOR_FLAGS(vorsinta::TGridDrawState)
Q_DECLARE_OPERATORS_FOR_FLAGS(vorsinta::TGridOptions)
