#include "grid/StGColl.h"

#include "grid/InPlaceEditor.h"
#include "platform/Errors.h"
#include "platform/Locale.h"
#include "platform/ShortString.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
    if (!FNotFree)
        FreeAll();
}

// ---- The collection --------------------------------------------------------------------------

int TStGCollect::Count() const
{
    return static_cast<int>(List.size());
}

TObject* TStGCollect::At(int Index) const
{
    CheckIndex(Index, Count() - 1);
    return List[static_cast<size_t>(Index)];
}

void TStGCollect::AtPut(int Index, TObject* Item)
{
    CheckIndex(Index, Count() - 1);
    List[static_cast<size_t>(Index)] = Item;
}

void TStGCollect::AtInsert(int Index, TObject* Item)
{
    CheckIndex(Index, Count());
    List.insert(List.begin() + Index, Item);
    IndLastInsert = Index;
    FlagDelAdd = true;
}

void TStGCollect::AtDelete(int Index)
{
    CheckIndex(Index, Count() - 1);
    List.erase(List.begin() + Index);
    FlagDelAdd = true;
}

void TStGCollect::AtFree(int Index)
{
    TObject* item = At(Index);
    FreeItem(item);
    AtDelete(Index);
}

void TStGCollect::Delete(TObject* Item)
{
    AtDelete(IndexOf(Item));
}

void TStGCollect::Free(TObject* Item)
{
    Delete(Item);
    FreeItem(Item);
}

void TStGCollect::DeleteAll()
{
    List.clear();
}

void TStGCollect::FreeAll()
{
    for (TObject* item : List)
        FreeItem(item);
    List.clear();
}

void TStGCollect::FreeNil()
{
    if (!FIsDel)
        return;
    for (int index = Count() - 1; index >= 0; --index) {
        TObject* item = List[static_cast<size_t>(index)];
        if (FIsDel(this, item)) {
            delete item;
            List.erase(List.begin() + index);
        }
    }
}

void TStGCollect::FreeItem(TObject* Item)
{
    delete Item;
}

int TStGCollect::IndexOf(TObject* Item) const
{
    const auto found = std::find(List.begin(), List.end(), Item);
    return found == List.end() ? -1 : static_cast<int>(found - List.begin());
}

void TStGCollect::Insert(TObject* Item)
{
    if (!HasCompare()) {
        AtInsert(Count(), Item);
        return;
    }
    int index = 0;
    if (!Search(Item, index))
        AtInsert(index, Item);
}

bool TStGCollect::InsertPlus(TObject* Item)
{
    if (!HasCompare()) {
        AtInsert(Count(), Item);
        return true;
    }
    int index = 0;
    if (Search(Item, index))
        return false;
    AtInsert(index, Item);
    ReInsert();
    return true;
}

void TStGCollect::ReInsert()
{
    const std::vector<TObject*> former = List;
    List.clear();
    List.reserve(former.size());
    for (TObject* item : former) {
        const int before = Count();
        Insert(item);
        // An item that Insert keeps out, being equal to one already put back, still belongs
        // to the grid: it goes to the end rather than being lost.
        if (Count() == before)
            AtInsert(Count(), item);
    }
}

TObject* TStGCollect::FirstThat(const TItemTest& Test) const
{
    for (TObject* item : List) {
        if (Test(item))
            return item;
    }
    return nullptr;
}

TObject* TStGCollect::LastThat(const TItemTest& Test) const
{
    for (auto item = List.rbegin(); item != List.rend(); ++item) {
        if (Test(*item))
            return *item;
    }
    return nullptr;
}

void TStGCollect::ForEach(const TItemAction& Action) const
{
    const int count = Count();
    for (int index = 0; index < count; ++index)
        Action(List[static_cast<size_t>(index)]);
}

void TStGCollect::Pack()
{
    List.erase(std::remove(List.begin(), List.end(), nullptr), List.end());
}

void TStGCollect::SetCapacity(int NewCapacity)
{
    if (NewCapacity < Count())
        RaiseListCapacityError(NewCapacity);
    List.reserve(static_cast<size_t>(NewCapacity));
}

void TStGCollect::Exchange(int Ind1, int Ind2)
{
    CheckIndex(Ind1, Count() - 1);
    CheckIndex(Ind2, Count() - 1);
    std::swap(List[static_cast<size_t>(Ind1)], List[static_cast<size_t>(Ind2)]);
}

int TStGCollect::IndLastIns() const
{
    return IndLastInsert;
}

void TStGCollect::Error(int Code, int)
{
    const int number = 212 - Code;
    std::fprintf(stderr, "Runtime error %d\n", number);
    std::fflush(stderr);
    std::_Exit(number);
}

bool TStGCollect::Search(TObject* Key, int& Index)
{
    int low = 0;
    int high = Count() - 1;
    bool found = false;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int order = Compare(List[static_cast<size_t>(middle)], Key);
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
            if (order == 0) {
                found = true;
                low = middle;
            }
        }
    }
    Index = low;
    return found;
}

int TStGCollect::Compare(TObject* Key1, TObject* Key2)
{
    if (FCompare) {
        int res = 0;
        FCompare(this, Key1, Key2, res);
        return res;
    }
    return FCompareXE(this, Key1, Key2);
}

bool TStGCollect::HasCompare() const
{
    return FCompare || FCompareXE;
}

void TStGCollect::CheckIndex(int Index, int Limit) const
{
    if (Index < 0 || Index > Limit)
        RaiseListIndexError(Index);
}

// ---- Display and refresh ---------------------------------------------------------------------

void TStGCollect::GridRefresh()
{
    if (Count() == 0) {
        Blank();
    } else {
        SetRowCount(Count() + FixedRows());
        for (int row = FixedRows(); row < FixedRows() + Count(); ++row)
            FetchRow(row);
    }
    FlagDelAdd = false;
}

void TStGCollect::SelRefresh()
{
    if (Count() == 0) {
        Blank();
        return;
    }
    SetRowCount(Count() + FixedRows());
    const int top = TopRow();
    const int last = std::min(top + RowsFetchedInView - 1, RowCount() - 1);
    for (int row = top; row <= last; ++row)
        FetchRow(row);
}

void TStGCollect::SelRowRefresh()
{
    if (FlagDelAdd)
        SelRefresh();
    else if (Count() == 0)
        Blank();
    else
        FetchRow(Row());
}

void TStGCollect::LastRowRefresh()
{
    if (FlagDelAdd)
        SelRefresh();
    else if (Count() == 0)
        Blank();
    else
        FetchRow(RowCount() - 1);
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
    for (int col = 0; col < ColCount(); ++col)
        SetCells(col, FixedRows(), QString());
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
        if (FAsColorBk || FAsColorBkXE)
            canvas.fillRect(
                Rect, ColorToQColor(AskColor(FAsColorBk, FAsColorBkXE, ACol, index), palette()));
        if (FAsColor || FAsColorXE)
            canvas.setPen(ColorToQColor(AskColor(FAsColor, FAsColorXE, ACol, index), palette()));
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
        (code >= u'a' && code <= u'z'))
        return true;
    if (QStringView(u" \"(),-./").contains(Key))
        return true;
    // The letters of the old eight-bit code page, and the Cyrillic alphabet users type names in.
    if (code >= 192 && code <= 255)
        return true;
    return (code >= u'А' && code <= u'я') || code == u'Ё' || code == u'ё';
}

void TStGCollect::BeginEdit(const QString& St)
{
    // One editor at a time: a second call while an edit is open (the rename shortcut also
    // works inside the editor) leaves the open edit alone.
    if (GE)
        return;
    GE = new TInPlaceEditor(this);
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
    if (FixedRows() > 0)
        parts << Cells(Col(), 0).trimmed();
    if (FixedCols() > 0)
        parts << Cells(0, Row()).trimmed();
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
    if (!GE || Sender != GE)
        return;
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
    if (!editor)
        return;
    editor->Detach();
    editor->hide();
    // Released once the focus change that ended the edit has finished with it.
    editor->deleteLater();
}

} // namespace vorsinta
