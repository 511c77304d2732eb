#include "grid/StGColl.h"

#include "grid/InPlaceEditor.h"
#include "platform/Locale.h"
#include "platform/ShortString.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <exception>

namespace vorsinta {

// The most rows SelRefresh fetches, counted from the top row in view.
constexpr int RowsFetchedInView = 101;

TStGCollect::TStGCollect(QWidget* AOwner) : TStringGrid(AOwner) {}

TStGCollect::~TStGCollect()
{
    // An edit still open goes with the grid: its text is not handed over, and its loss of
    // focus while the grid is taken apart must not reach the grid.
    if (GE) {
        GE->Detach();
        delete GE;
        GE = nullptr;
    }
}

void TStGCollect::SetComp(TCompareEvent Event)
{
    FCompare = std::move(Event);
    OrderByCompareEvents();
}

void TStGCollect::SetCompXE(TCompareEventXE Event)
{
    FCompareXE = std::move(Event);
    OrderByCompareEvents();
}

void TStGCollect::SetIsDel(TIsDelEvent Event)
{
    FIsDel = std::move(Event);
    if (FIsDel) {
        SetRemovalTest([this](TObject* Item) { return FIsDel(this, Item); });
    } else {
        SetRemovalTest({});
    }
}

void TStGCollect::OrderByCompareEvents()
{
    if (FCompare || FCompareXE) {
        SetOrder([this](TObject* Key1, TObject* Key2) { return Compare(Key1, Key2); });
    } else {
        SetOrder({});
    }
}

// Where both forms are set, the procedure form is asked.
int TStGCollect::Compare(TObject* Key1, TObject* Key2)
{
    if (FCompare) {
        int res = 0;
        FCompare(this, Key1, Key2, res);
        return res;
    }
    return FCompareXE(this, Key1, Key2);
}

// ---- Display and refresh ---------------------------------------------------------------------

void TStGCollect::GridRefresh()
{
    const TGridUpdate update(*this);
    if (Count() == 0) {
        Blank();
    } else {
        SetRowCount(Count() + FixedRows());
        for (int row = FixedRows(); row < FixedRows() + Count(); ++row) {
            FetchRow(row);
        }
    }
    FlagDelAdd = false;
}

void TStGCollect::SelRefresh()
{
    const TGridUpdate update(*this);
    if (Count() == 0) {
        Blank();
        return;
    }
    SetRowCount(Count() + FixedRows());
    const int top = TopRow();
    const int last = std::min(top + RowsFetchedInView - 1, RowCount() - 1);
    for (int row = top; row <= last; ++row) {
        FetchRow(row);
    }
}

void TStGCollect::SelRowRefresh()
{
    if (FlagDelAdd) {
        SelRefresh();
    } else if (Count() == 0) {
        Blank();
    } else {
        FetchRow(Row());
    }
}

void TStGCollect::LastRowRefresh()
{
    if (FlagDelAdd) {
        SelRefresh();
    } else if (Count() == 0) {
        Blank();
    } else {
        FetchRow(RowCount() - 1);
    }
}

void TStGCollect::SelStRefresh()
{
    FetchRow(Row());
}

void TStGCollect::GoToInd(int Ind)
{
    SetRow(Ind + FixedRows());
}

void TStGCollect::GoToEnd()
{
    SetRow(RowCount() - 1);
}

void TStGCollect::GoToHome()
{
    SetRow(FixedRows());
}

TObject* TStGCollect::SelItem() const
{
    return At(SelInd());
}

int TStGCollect::SelInd() const
{
    return Row() - FixedRows();
}

int TStGCollect::IndexRow(int ARow) const
{
    const int index = ARow - FixedRows();
    return index >= 0 && index < Count() ? index : 0;
}

void TStGCollect::FetchRow(int ARow)
{
    const int index = ARow - FixedRows();
    for (int col = 0; col < ColCount(); ++col) {
        if (FAsString) {
            QString res;
            FAsString(this, col, index, res);
            SetCells(col, ARow, ToShortString(res));
        } else if (FAsStringXE) {
            SetCells(col, ARow, ToShortString(FAsStringXE(this, col, index)));
        }
    }
}

void TStGCollect::Blank()
{
    SetRowCount(FixedRows() + 1);
    for (int col = 0; col < ColCount(); ++col) {
        SetCells(col, FixedRows(), QString());
    }
}

void TStGCollect::DrawCell(int ACol, int ARow, const QRect& Rect, TGridDrawState AState)
{
    const bool colouredRow = Count() > 0 && ARow - FixedRows() >= 0 && !AState.testFlag(gdFixed);
    const bool selected = AState.testFlag(gdSelected) || AState.testFlag(gdFocused);
    const bool colouredNormal =
        colouredRow && !selected && (FAsColor || FAsColorXE || FAsColorBk || FAsColorBkXE);
    const bool colouredSelected = colouredRow && selected && (FAsColorSel || FAsColorSelXE);
    if (!colouredNormal && !colouredSelected) {
        TStringGrid::DrawCell(ACol, ARow, Rect, AState);
        return;
    }
    // The grid has already filled the cell in its standard colour; the standard text is not
    // written first, since the text written below would cover it anyway, and writing it twice
    // would leave the standard colour in the smoothed edges of the letters.
    const int index = ARow - FixedRows();
    QPainter& canvas = *Canvas();
    if (colouredNormal) {
        if (FAsColorBk || FAsColorBkXE) {
            canvas.fillRect(
                Rect, ColorToQColor(AskColor(FAsColorBk, FAsColorBkXE, ACol, index), palette()));
        }
        if (FAsColor || FAsColorXE) {
            canvas.setPen(ColorToQColor(AskColor(FAsColor, FAsColorXE, ACol, index), palette()));
        }
    } else {
        canvas.fillRect(
            Rect, ColorToQColor(AskColor(FAsColorSel, FAsColorSelXE, ACol, index), palette()));
    }
    TextRect(Rect, Rect.left() + 2, Rect.top() + 2, Cells(ACol, ARow));
}

TColor TStGCollect::AskColor(const TAsColorEvent& Event, const TAsColorEventXE& EventXE, int ACol,
                             int ARow)
{
    if (Event) {
        TColor res = clWindow;
        Event(this, ACol, ARow, res);
        return res;
    }
    return EventXE(this, ACol, ARow);
}

// ---- In-place editing and keyboard -------------------------------------------------------------

void TStGCollect::KeyPress(QChar& Key)
{
    if (!MayEditCurrentCell() || !StartsEdit(Key)) {
        TStringGrid::KeyPress(Key);
        return;
    }
    const QChar typed = Key;
    Key = QChar();
    BeginEdit(QString(typed));
}

void TStGCollect::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (!MayEditCurrentCell() || Key != Qt::Key_F2) {
        TStringGrid::KeyDown(Key, Shift);
        return;
    }
    Key = 0;
    BeginEdit(Cells(Col(), Row()));
}

// A page that takes no edited text, or tests no cell, has no cells to edit.
bool TStGCollect::MayEditCurrentCell()
{
    return FInGrid && FTestEdit && FTestEdit(this, Col(), Row() - FixedRows());
}

bool TStGCollect::StartsEdit(QChar Key)
{
    const char16_t code = Key.unicode();
    if ((code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'Z') ||
        (code >= u'a' && code <= u'z')) {
        return true;
    }
    if (QStringView(u" \"(),-./").contains(Key)) {
        return true;
    }
    // The letters of the old eight-bit code page, and the Cyrillic alphabet users type names in.
    if (code >= 192 && code <= 255) {
        return true;
    }
    return (code >= u'А' && code <= u'я') || code == u'Ё' || code == u'ё';
}

void TStGCollect::BeginEdit(const QString& St)
{
    // One editor at a time: a second call while an edit is open (the rename shortcut also
    // works inside the editor) leaves the open edit alone.
    if (GE) {
        return;
    }
    GE = new TInPlaceEditor(
        viewport(), [this](QLineEdit* Sender, QChar& Key) { GEKeyPress(Sender, Key); },
        [this](QLineEdit* Sender) { GEExit(Sender); });
    GE->setFrame(false);
    GE->setFont(font());
    GE->setText(ToShortString(St));
    GE->deselect();
    GE->setCursorPosition(static_cast<int>(GE->text().size()));
    GE->setAccessibleName(EditedCellName());
    PlaceEditor();
    GE->show();
    GE->raise();
    GE->update();
    // Not a Tab or shortcut reason, which would make the edit box select its whole text.
    GE->setFocus(Qt::OtherFocusReason);
}

QLineEdit* TStGCollect::Editor() const
{
    return GE;
}

void TStGCollect::EndEdit()
{
    if (GE) {
        GEExit(GE);
    }
}

void TStGCollect::PlaceEditor()
{
    const QRect cell = CellRect(Col(), Row());
    const int line = GridLineWidth();
    const QRect over(cell.left() + line - 1, cell.top() - line + 1, cell.width() - line + 1,
                     cell.height() - line + 1);
    GE->setGeometry(over.translated(-viewport()->geometry().topLeft()));
}

// The texts of the current cell's column header and row header, as a screen reader names the
// editor over it ("Дом, Цена" on the matrix, "Альтернативы, 3" on a list).
QString TStGCollect::EditedCellName() const
{
    QStringList parts;
    if (FixedRows() > 0) {
        parts << Cells(Col(), 0).trimmed();
    }
    if (FixedCols() > 0) {
        parts << Cells(0, Row()).trimmed();
    }
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

void TStGCollect::GEKeyPress(QLineEdit*, QChar& Key)
{
    if (FLocalDecimalSeparator && (Key == u',' || Key == u'.')) {
        Key = DecimalSeparator();
    } else if (Key == u'\r') {
        Key = QChar();
        setFocus(Qt::OtherFocusReason);
    }
}

void TStGCollect::GEExit(QLineEdit* Sender)
{
    if (!GE || Sender != GE) {
        return;
    }
    // From here on the editor reports nothing more, whatever InGrid does with the focus.
    GE->Detach();
    const QString text = ToShortString(GE->text());
    try {
        FInGrid(Sender, Col(), Row() - FixedRows(), text);
    } catch (...) {
        // The edit is over all the same: the grid stays usable and the error goes on up. The
        // page may have taken the text before it failed (a name kept, its file not written), so
        // the row shows what the item now holds, not what it held before the edit.
        const std::exception_ptr error = std::current_exception();
        CloseEditor();
        setFocus(Qt::OtherFocusReason);
        RefreshRowAfterFailedEdit();
        std::rethrow_exception(error);
    }
    CloseEditor();
    setFocus(Qt::OtherFocusReason);
    SelRowRefresh();
}

void TStGCollect::RefreshRowAfterFailedEdit()
{
    try {
        SelRowRefresh();
    } catch (...) {
        // The edit's own error is the one the user must see; a row that cannot be fetched now
        // is fetched again by the next refresh.
    }
}

void TStGCollect::CloseEditor()
{
    TInPlaceEditor* editor = GE;
    GE = nullptr;
    if (!editor) {
        return;
    }
    editor->Detach();
    editor->hide();
    // Released once the focus change that ended the edit has finished with it.
    editor->deleteLater();
}

} // namespace vorsinta
