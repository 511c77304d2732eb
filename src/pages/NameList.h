#pragma once

#include "pages/PageUndo.h"
#include "pages/Start.h"
#include "storage/ProblemFile.h"

#include <QString>
#include <QStringList>

namespace vorsinta {

class TUndoButtons;

// What tells one list page of the current problem from another: the texts it shows.
struct TNameListTexts {
    QString Caption;       // the window's caption, after the program's title prefix
    QStringList HelpLines; // the help text beside the list
    QString GridName;      // the list grid's name for a screen reader
    QString Header;        // the header cell of the name column, set at every show
    QString DefaultName;   // an added name: this text with "%1" the item's number
    QString CountRefusal;  // why the forward command refuses a list of too few or many names
};

// A list page that edits one list of names of the current problem (the alternatives or the
// criteria): the names are read afresh at every show, the whole list is written back after
// every finished name edit and when the page is left, and going forward needs 2 to 9 names.
//
// A page of the program gives its texts and its list; one whose forward step does more than
// save the list overrides SaveForNextPage.
class TFormNameList : public TFormStart {
    Q_OBJECT

public:
    TFormNameList(TNameList list, TNameListTexts texts, QWidget* parent = nullptr);

    // Adds DefaultName with the number k+1 and opens the editor at the end of that name. Nothing is
    // saved.
    void ButInsertClick() override;
    // Opens the editor on the selected name; nothing on an empty list.
    void ButEditClick() override;
    // The base page's delete, kept in mind as a step for the next write.
    void DeleteExecute() override;
    // Saves without a check and shows the previous page.
    void PrevExecute() override;
    // With 2 to 9 names runs SaveForNextPage and shows the next page; otherwise shows the
    // refusal as a warning with the caption "Ошибка" and an OK button, and writes nothing.
    void NextExecute() override;

    // Only the name column is edited.
    bool StGListTestEdit(TStGCollect* Sender, int ACol, int ARow);
    // Stores the edited text (CleanedName) as the name of the item at ARow and saves the list.
    // A text typed on the blank row of an empty list becomes the first item, numbered 0, as if
    // added and named so.
    void StGListInGrid(QLineEdit* Sender, int ACol, int ARow, const QString& St);

    // Records every write as a step, with the buttons under ButDelete (see UndoStacks.h).
    void UseUndo(TUndoStacks& stacks);
    TUndoButtons* UndoButtons = nullptr;

protected:
    void FormShow() override;
    // What the forward command writes once the count is accepted: the list.
    virtual void SaveForNextPage();

    // Rebuilds the grid's list from the names in the file (TProblemReading::ListedNames): the
    // names keep the number of their key, so gaps stay.
    void LoadNames();
    // Rewrites the list in the file (WriteNameList): the names in list order.
    void SaveNames();

private:
    // Runs write, a write of the list (and what goes with it), as one step.
    void WriteListAsStep(const TUndoLabel& label, const std::function<void()>& write);
    void ShowRestored(const TRestoredChange& change);

    const TNameList FList;
    const TNameListTexts FTexts;
    TUndoStacks* FUndoStacks = nullptr;
    TUnsavedListChanges FUnsaved;
};

} // namespace vorsinta
