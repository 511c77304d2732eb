#pragma once

#include "grid/ItemCollection.h"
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
class TStGCollect : public TStringGrid, public TItemCollection {
    Q_OBJECT

public:
    explicit TStGCollect(QWidget* AOwner = nullptr);
    // An open editor goes with the grid without handing its text over; the collection then
    // frees every item unless FlagNotFreeAll is set.
    ~TStGCollect() override;

    // The collection (Count, At, Insert, FreeAll ...) is TItemCollection's; the grid orders it
    // through its compare events and removes through IsDel.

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
    // Hands the open editor's text to InGrid and closes the editor, as the focus leaving it
    // does; for a page about to be left, whatever has the focus. Nothing without an editor.
    void EndEdit();
    // When on (the default), "," and "." typed into the editor become the locale's decimal
    // separator, as the ranks want; the grids of names turn it off, so that a name keeps the
    // full stop or the comma that was typed.
    bool LocalDecimalSeparator() const { return FLocalDecimalSeparator; }
    void SetLocalDecimalSeparator(bool On) { FLocalDecimalSeparator = On; }

    // ---- Events and properties -----------------------------------------------------------------

    const TCompareEvent& Comp() const { return FCompare; }
    void SetComp(TCompareEvent Event);
    const TCompareEventXE& CompXE() const { return FCompareXE; }
    void SetCompXE(TCompareEventXE Event);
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
    void SetIsDel(TIsDelEvent Event);

protected:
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

    // The in-place editor while a cell is being edited.
    TInPlaceEditor* GE = nullptr;

private:
    // Hands the compare events to the collection as its order.
    void OrderByCompareEvents();
    int Compare(TObject* Key1, TObject* Key2);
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
    bool FLocalDecimalSeparator = true;
};

} // namespace vorsinta
