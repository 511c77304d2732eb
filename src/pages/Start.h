#pragma once

#include "pages/PageNavigation.h"
#include "platform/Form.h"

#include <QString>
#include <QStringList>

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace vorsinta {

class TBitBtn;
class TLElem;
class TObject;
class TStGCollect;

// The base of the list pages (problems, alternatives, criteria): the window and its layout,
// the list grid with its number column and its order, the delete command, the pop-up menu,
// the title prefix and the exit question. It is never shown by itself.
//
// A derived page sets its caption in its constructor (FormCreate puts the program's name
// before it), fills Panel2 with its help text through FillHelpPanel, connects the grid's
// editing events (StGList->SetInGrid, SetTestEdit), and overrides the commands below:
// ButInsertClick and ButEditClick (run by ButInsert/MenuIns and ButEdit/MenuEdit, F2
// included), PrevExecute and NextExecute (run by the actions Prev and Next, which ButPrev and
// ButNext trigger). A page whose forward button needs a handler of its own overrides
// NextExecute to call it. Links.Prev and Links.Next name the pages to go to; the program's
// start-up fills them in.
class TFormStart : public TForm {
    Q_OBJECT

public:
    explicit TFormStart(QWidget* parent = nullptr);
    ~TFormStart() override;

    // ---- Commands ----------------------------------------------------------------------------

    // Add and rename commands of the derived page; nothing here.
    virtual void ButInsertClick() {}
    virtual void ButEditClick() {}
    // Backward and forward commands of the derived page; nothing here.
    virtual void PrevExecute() {}
    virtual void NextExecute() {}
    // Removes and destroys the selected item, renumbers the rest 0, 1, 2 ... and refreshes
    // the grid; nothing on an empty list. Asks nothing and saves nothing.
    virtual void DeleteExecute();

    // ---- Events of StGList -------------------------------------------------------------------

    // Column 0: two blanks and N + 1; column 1: the name (which the grid cuts to 255 characters).
    QString StGListAsStringXE(TStGCollect* Sender, int ACol, int ARow);
    // 1 when Key1's N is greater than Key2's, else -1, never 0: a new item goes after every
    // item of an equal or smaller number.
    int StGListCompXE(TStGCollect* Sender, TObject* Key1, TObject* Key2);

    // The item at list position Index of StGList (the index error outside the list).
    TLElem* ListItem(int Index) const;

    TPageLinks Links;

    // ---- Controls ----------------------------------------------------------------------------

    QFrame* PMove; // bottom: ButPrev, ButNext
    TBitBtn* ButPrev;
    TBitBtn* ButNext;
    QFrame* Panel2; // right: the derived page's help text
    QPlainTextEdit* MemoInf = nullptr;
    QFrame* Panel1; // between list and help: ButInsert, ButEdit, ButDelete
    TBitBtn* ButInsert;
    TBitBtn* ButEdit;
    TBitBtn* ButDelete;
    QFrame* Panel3; // the rest: the list grid
    TStGCollect* StGList;

    QMenu* PMenuList;
    QAction* MenuIns;
    QAction* MenuEdit; // F2, taken before the grid or its editor sees the key
    QAction* N4;       // separator
    QAction* MenuDel;

    // The action list AList.
    QAction* Prev;
    QAction* Next;
    QAction* Delete;

protected:
    // Puts the program's name before the caption the page declared.
    void FormCreate() override;
    // The exit question.
    void FormClose(TCloseAction& Action) override;

    // Creates MemoInf in Panel2 holding lines, read-only, wrapped at its width, in the tab
    // order after the buttons and before the grid.
    QPlainTextEdit* FillHelpPanel(const QStringList& lines);

private:
    void CreatePanels();
    void CreateButtons();
    void CreateGrid();
    void CreateMenuAndActions();
};

// The cell text of a list item, shared by every grid of list items.
QString ListCellText(const TLElem& item, int ACol);

// The order of list items by number, never equal (see StGListCompXE).
int CompareListItems(const TObject* Key1, const TObject* Key2);

} // namespace vorsinta
