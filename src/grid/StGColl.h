#pragma once

#include "model/TObject.h"
#include "platform/Colors.h"
#include "platform/StringGrid.h"

#include <QString>
#include <functional>
#include <vector>

class QLineEdit;

namespace vorsinta {

class TStGCollect;
class TInPlaceEditor;

// The page's decisions, each in two forms: a procedure that leaves its answer in Res, and a
// function (the "XE" form). Where both forms of one kind are set, the procedure form is used.
// ARow is always the item index (grid row minus FixedRows), ACol the grid column (0 = fixed).
using TCompareEvent =
    std::function<void(TStGCollect* Sender, TObject* Key1, TObject* Key2, int& Res)>;
using TCompareEventXE = std::function<int(TStGCollect* Sender, TObject* Key1, TObject* Key2)>;
using TAsStringEvent = std::function<void(TStGCollect* Sender, int ACol, int ARow, QString& Res)>;
using TAsStringEventXE = std::function<QString(TStGCollect* Sender, int ACol, int ARow)>;
using TAsColorEvent = std::function<void(TStGCollect* Sender, int ACol, int ARow, TColor& Res)>;
using TAsColorEventXE = std::function<TColor(TStGCollect* Sender, int ACol, int ARow)>;
// Takes an edited text (at most 255 characters). Sender is the in-place editor.
using TInGridEvent = std::function<void(QLineEdit* Sender, int ACol, int ARow, const QString& St)>;
// May this cell be edited?
using TTestEditEvent = std::function<bool(TStGCollect* Sender, int ACol, int ARow)>;
// Is the item to be removed by FreeNil?
using TIsDelEvent = std::function<bool(TStGCollect* Sender, TObject* Elem)>;

// Plain tests and actions over single items (FirstThat, LastThat, ForEach).
using TItemTest = std::function<bool(TObject* Item)>;
using TItemAction = std::function<void(TObject* Item)>;

// The list and matrix control of the program: a string grid that owns an ordered collection of
// items and leaves every decision about them (order, texts, colours, editing) to its page.
//
// Item i is shown in grid row i + FixedRows. The collection operations do not touch the grid's
// rows: after changing the collection the page calls one of the refresh operations, which set
// the row count (at least one data row) and fetch the texts through AsString/AsStringXE.
// Colours are asked through the colour events each time a cell is drawn.
//
// Cells are never typed into directly: typing a start character or F2 on a cell that TestEdit
// allows, or the page's BeginEdit, lays a borderless editor over the current cell; when the
// keyboard focus leaves it for another control of the window, InGrid receives its text and the
// row's texts are fetched again. At most one editor exists at a time.
class TStGCollect : public TStringGrid {
    Q_OBJECT

public:
    explicit TStGCollect(QWidget* AOwner = nullptr);
    // Frees every item unless FlagNotFreeAll is set; an open editor goes with the grid
    // without handing its text over.
    ~TStGCollect() override;

    // ---- The collection ----------------------------------------------------------------------

    int Count() const;
    // The item at Index; "List index out of bounds (%d)" outside 0 .. Count - 1.
    TObject* At(int Index) const;
    // Replaces the pointer at Index; the former item is neither freed nor reported.
    void AtPut(int Index, TObject* Item);
    // Inserts Item before Index (Index = Count appends); sets IndLastIns and FlagDelAdd.
    void AtInsert(int Index, TObject* Item);
    // Removes the pointer at Index without freeing the item (the caller takes it back).
    void AtDelete(int Index);
    // Frees the item at Index and removes it.
    void AtFree(int Index);
    // Removes Item without freeing it; the index error for -1 when it is not held.
    void Delete(TObject* Item);
    // Removes Item and frees it.
    void Free(TObject* Item);
    // Empties the collection without freeing any item.
    void DeleteAll();
    // Frees every item, from index 0 upwards, and empties the collection (whatever
    // FlagNotFreeAll says).
    void FreeAll();
    // Removes and frees every item for which IsDel answers true; nothing without IsDel.
    void FreeNil();
    // Frees Item unless it is null; the collection frees items only through here (FreeNil aside).
    virtual void FreeItem(TObject* Item);
    // The first index holding exactly Item, or -1.
    virtual int IndexOf(TObject* Item) const;
    // Ordered insertion through the compare event; appends when none is set. An item that
    // compares equal to one held is not inserted and stays the caller's.
    virtual void Insert(TObject* Item);
    // Ordered insertion that answers false (and changes nothing) for an item equal to one held;
    // after an insertion the whole collection is sorted again (ReInsert).
    bool InsertPlus(TObject* Item);
    // Puts every item back through Insert, sorting the collection again.
    void ReInsert();
    TObject* FirstThat(const TItemTest& Test) const;
    TObject* LastThat(const TItemTest& Test) const;
    // Calls Action for every item from index 0; the number of items is taken once, before.
    void ForEach(const TItemAction& Action) const;
    // Removes the null pointers, keeping the order of the others.
    void Pack();
    // Reserves room; "List capacity out of bounds (%d)" below Count.
    void SetCapacity(int NewCapacity);
    // Swaps two pointers.
    void Exchange(int Ind1, int Ind2);
    // The index at which AtInsert last inserted (0 after construction).
    int IndLastIns() const;
    // The run-time stop: ends the program with the exit code 212 - Code (Code -1 gives 213)
    // after writing "Runtime error N" to the standard error. No operation of the grid calls it.
    [[noreturn]] virtual void Error(int Code, int Info);

    // True when items have been inserted or removed since the last GridRefresh.
    bool FlagDelAdd = true;

    // ---- Display and refresh -----------------------------------------------------------------

    // Fetches the texts of every row and sets the row count; clears FlagDelAdd.
    void GridRefresh();
    // Sets the row count and fetches the texts of the rows in view (at most 101, from TopRow).
    void SelRefresh();
    // Fetches the current row, or does SelRefresh when FlagDelAdd is set.
    void SelRowRefresh();
    // The same as SelRowRefresh for the last row.
    void LastRowRefresh();
    // Fetches the current row without any test.
    void SelStRefresh();
    // Makes row Ind + FixedRows current ("Grid index out of range" outside the grid).
    void GoToInd(int Ind);
    void GoToEnd();
    void GoToHome();
    // The item of the current row (the index error with 0 on an empty collection).
    TObject* SelItem() const;
    // The item index of the current row.
    int SelInd() const;
    // ARow - FixedRows when that is an item index, else 0.
    int IndexRow(int ARow) const;

    // ---- In-place editing ----------------------------------------------------------------------

    // Opens the editor over the current cell holding St (cut to 255 characters), caret at the
    // end, nothing selected. Ignored while an editor is open: the open edit goes on.
    void BeginEdit(const QString& St);
    // The open in-place editor, or null. A screen reader knows it by the headers of its cell.
    QLineEdit* Editor() const;
    // When on (the default), "," and "." typed into the editor become the locale's decimal
    // separator, as the ranks want; the grids of names turn it off, so that a name keeps the
    // full stop or the comma that was typed.
    bool LocalDecimalSeparator() const { return FLocalDecimalSeparator; }
    void SetLocalDecimalSeparator(bool On) { FLocalDecimalSeparator = On; }

    // ---- Events and properties -----------------------------------------------------------------

    const TCompareEvent& Comp() const { return FCompare; }
    void SetComp(TCompareEvent Event) { FCompare = std::move(Event); }
    const TCompareEventXE& CompXE() const { return FCompareXE; }
    void SetCompXE(TCompareEventXE Event) { FCompareXE = std::move(Event); }
    const TAsStringEvent& AsString() const { return FAsString; }
    void SetAsString(TAsStringEvent Event) { FAsString = std::move(Event); }
    const TAsStringEventXE& AsStringXE() const { return FAsStringXE; }
    void SetAsStringXE(TAsStringEventXE Event) { FAsStringXE = std::move(Event); }
    const TAsColorEvent& AsColor() const { return FAsColor; }
    void SetAsColor(TAsColorEvent Event) { FAsColor = std::move(Event); }
    const TAsColorEventXE& AsColorXE() const { return FAsColorXE; }
    void SetAsColorXE(TAsColorEventXE Event) { FAsColorXE = std::move(Event); }
    const TAsColorEvent& AsColorBk() const { return FAsColorBk; }
    void SetAsColorBk(TAsColorEvent Event) { FAsColorBk = std::move(Event); }
    const TAsColorEventXE& AsColorBkXE() const { return FAsColorBkXE; }
    void SetAsColorBkXE(TAsColorEventXE Event) { FAsColorBkXE = std::move(Event); }
    const TAsColorEvent& AsColorSel() const { return FAsColorSel; }
    void SetAsColorSel(TAsColorEvent Event) { FAsColorSel = std::move(Event); }
    const TAsColorEventXE& AsColorSelXE() const { return FAsColorSelXE; }
    void SetAsColorSelXE(TAsColorEventXE Event) { FAsColorSelXE = std::move(Event); }
    const TInGridEvent& InGrid() const { return FInGrid; }
    void SetInGrid(TInGridEvent Event) { FInGrid = std::move(Event); }
    const TTestEditEvent& TestEdit() const { return FTestEdit; }
    void SetTestEdit(TTestEditEvent Event) { FTestEdit = std::move(Event); }
    const TIsDelEvent& IsDel() const { return FIsDel; }
    void SetIsDel(TIsDelEvent Event) { FIsDel = std::move(Event); }
    // When set, the destructor leaves the items alone.
    bool FlagNotFreeAll() const { return FNotFree; }
    void SetFlagNotFreeAll(bool NotFree) { FNotFree = NotFree; }

protected:
    // Binary search for Key through the compare event: true with Index at an equal item, else
    // false with Index where Key belongs.
    virtual bool Search(TObject* Key, int& Index);

    void DrawCell(int ACol, int ARow, const QRect& Rect, TGridDrawState State) override;
    void KeyPress(QChar& Key) override;
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    // The editor's character handler: "," and "." become the locale's decimal separator
    // (unless LocalDecimalSeparator is off); Enter hands the focus back to the grid, which ends
    // the edit.
    void GEKeyPress(QLineEdit* Sender, QChar& Key);
    // The focus has left the editor for another control: InGrid, editor closed, grid focused,
    // SelRowRefresh.
    void GEExit(QLineEdit* Sender);

    // The collection.
    std::vector<TObject*> List;
    int IndLastInsert = 0;
    // The in-place editor while a cell is being edited.
    TInPlaceEditor* GE = nullptr;

private:
    friend class TInPlaceEditor;

    int Compare(TObject* Key1, TObject* Key2);
    bool HasCompare() const;
    void CheckIndex(int Index, int Limit) const;
    void FetchRow(int ARow);
    void Blank();
    TColor AskColor(const TAsColorEvent& Event, const TAsColorEventXE& EventXE, int ACol, int ARow);
    bool MayEditCurrentCell();
    static bool StartsEdit(QChar Key);
    void PlaceEditor();
    QString EditedCellName() const;
    void CloseEditor();
    void RefreshRowAfterFailedEdit();

    TCompareEvent FCompare;
    TAsStringEvent FAsString;
    TAsColorEvent FAsColor;
    TAsColorEvent FAsColorBk;
    TAsColorEvent FAsColorSel;
    TCompareEventXE FCompareXE;
    TAsStringEventXE FAsStringXE;
    TAsColorEventXE FAsColorXE;
    TAsColorEventXE FAsColorBkXE;
    TAsColorEventXE FAsColorSelXE;
    TInGridEvent FInGrid;
    TTestEditEvent FTestEdit;
    TIsDelEvent FIsDel;
    bool FNotFree = false;
    bool FLocalDecimalSeparator = true;
};

} // namespace vorsinta
