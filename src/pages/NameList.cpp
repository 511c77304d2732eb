/*
 * Edits a numbered list of names kept in the current problem document, for pages that differ in
 * their texts and in which list they show. LoadNames fills the grid from the document and
 * SaveNames writes it back. A finished edit is written at once, while added and deleted rows are
 * only noted in FUnsaved until the next write, which WriteListAsStep turns into one undo step.
 * FormShow must run before the undo buttons can follow the right history, since that depends on
 * the current problem.
 */
#include "pages/NameList.h"

#include "grid/StGColl.h"
#include "model/TLElem.h"
#include "pages/EditedName.h"
#include "pages/PageNavigation.h"
#include "pages/UndoButtons.h"
#include "platform/MessageBox.h"
#include "storage/ComUnit.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vorsinta {

// The texts are moved into FTexts, so the body must read FTexts; the parameter no longer holds
// them.
TFormNameList::TFormNameList(TNameList list, TNameListTexts texts, QWidget* parent)
    : TFormStart(parent), FList(list), FTexts(std::move(texts)), FUnsaved(list)
{
    SetCaption(FTexts.Caption);
    FillHelpPanel(FTexts.HelpLines);
    StGList->setAccessibleName(FTexts.GridName);
    StGList->SetInGrid([this](QLineEdit* Sender, int ACol, int ARow, const QString& St) {
        StGListInGrid(Sender, ACol, ARow, St);
    });
    StGList->SetTestEdit([this](TStGCollect* Sender, int ACol, int ARow) {
        return StGListTestEdit(Sender, ACol, ARow);
    });
}

void TFormNameList::FormShow()
{
    LoadNames();
    StGList->SetCells(1, 0, FTexts.Header);
    if (UndoButtons != nullptr) {
        UndoButtons->Follow(FUndoStacks->HistoryOf(CurrentProblemDocument().FileName()));
    }
}

// The buttons stand in the free part of the middle column, under ButDelete.
void TFormNameList::UseUndo(TUndoStacks& stacks)
{
    FUndoStacks = &stacks;
    UndoButtons = new TUndoButtons(stacks, this, TUndoButtons::TLayout::Column, Panel1);
    UndoButtons->setGeometry(12, 160, 85, 56);
    // The first function describes the unsaved rows, an empty text meaning that there are none;
    // the second writes them as a step of their own.
    UndoButtons->SetPendingStep(
        {[this] { return FUnsaved.Empty() ? QString() : FUnsaved.Label().Description; },
         [this] { WriteListAsStep(FUnsaved.Label(), [this] { SaveNames(); }); }});
    connect(&stacks, &TUndoStacks::Restored, this,
            [this](const TRestoredChange& change) { ShowRestored(change); });
}

void TFormNameList::WriteListAsStep(const TUndoLabel& label, const std::function<void()>& write)
{
    WriteAsStep(FUndoStacks, CurrentProblemDocument().FileName(), label, write);
    // Reached only when the write has returned: an exception that passes through leaves the notes
    // of unsaved rows in place.
    FUnsaved.Clear();
    if (UndoButtons != nullptr) {
        UndoButtons->Refresh();
    }
}

void TFormNameList::ShowRestored(const TRestoredChange& change)
{
    if (!isVisible() || change.Problem != CurrentProblemDocument().FileName()) {
        return;
    }
    LoadNames();
    if (change.Place.Kind == TChangedPlace::TKind::Item && change.Place.List == FList &&
        StGList->Count() > 0) {
        // The restored list may be shorter than the remembered place: index 4 in a list of three
        // rows selects row 2, the last.
        StGList->GoToInd(std::min(change.Place.Index, StGList->Count() - 1));
    }
}

void TFormNameList::LoadNames()
{
    FUnsaved.Clear();
    StGList->FreeAll();
    for (TNumberedName& name : TProblemReading(CurrentProblemDocument()).ListedNames(FList)) {
        StGList->Insert(new TLElem(name.Number, name.Name));
    }
    StGList->GridRefresh();
}

void TFormNameList::SaveNames()
{
    std::vector<std::string> names;
    for (int p = 0; p < StGList->Count(); ++p) {
        names.push_back(ListItem(p)->Name);
    }
    try {
        WriteNameList(CurrentProblemDocument(), FList, names);
    } catch (const EIniWriteError& error) {
        // Not allowed: the list shows what the file holds again, and the page can be left.
        if (error.NotAllowed()) {
            LoadNames();
        }
        throw;
    }
}

void TFormNameList::ButInsertClick()
{
    const int k = StGList->Count();
    auto* item = new TLElem(k, FTexts.DefaultName.arg(k + 1).toStdString());
    StGList->Insert(item);
    FUnsaved.Added(item);
    StGList->GridRefresh();
    // With gaps in the numbers the new item may sort before the last row; the editor goes to
    // the new item's own row so that its name is not typed over another item.
    StGList->GoToInd(StGList->IndLastIns());
    StGList->BeginEdit(QString::fromStdString(item->Name));
}

void TFormNameList::ButEditClick()
{
    if (StGList->Count() == 0) {
        return;
    }
    StGList->BeginEdit(QString::fromStdString(ListItem(StGList->SelInd())->Name));
}

bool TFormNameList::StGListTestEdit(TStGCollect*, int ACol, int)
{
    return ACol == 1;
}

void TFormNameList::StGListInGrid(QLineEdit*, int, int ARow, const QString& St)
{
    TUndoLabel label;
    if (StGList->Count() == 0) {
        StGList->Insert(new TLElem(0, CleanedName(St)));
        label = FUnsaved.Edited(nullptr, {}, CleanedName(St), 0);
    } else if (ARow < StGList->Count()) {
        // The label needs the old name, so it is made before the next line overwrites it.
        label = FUnsaved.Edited(ListItem(ARow), ListItem(ARow)->Name, CleanedName(St), ARow);
        ListItem(ARow)->Name = CleanedName(St);
    } else {
        return;
    }
    WriteListAsStep(label, [this] { SaveNames(); });
}

void TFormNameList::DeleteExecute()
{
    if (StGList->Count() > 0) {
        // The item is noted before the base class removes it. The document is not written yet, so
        // the buttons are refreshed to offer the pending step.
        FUnsaved.Deleted(ListItem(StGList->SelInd()), StGList->SelInd());
    }
    TFormStart::DeleteExecute();
    if (UndoButtons != nullptr) {
        UndoButtons->Refresh();
    }
}

void TFormNameList::PrevExecute()
{
    // Going back does not check the number of names, so a list still too short can be saved and
    // left.
    WriteListAsStep(FUnsaved.Label(), [this] { SaveNames(); });
    MovePage(*this, Links.Prev);
}

void TFormNameList::NextExecute()
{
    const int count = StGList->Count();
    if (count < FewestListedNames || count > MostListedNames) {
        MessageDlg(this, FTexts.CountRefusal, tr("Ошибка"), TMsgIcon::Warning, TMsgButtons::Ok);
        return;
    }
    // SaveForNextPage is virtual, so a derived page can write more within the same undo step.
    WriteListAsStep(FUnsaved.Label(), [this] { SaveForNextPage(); });
    MovePage(*this, Links.Next);
}

void TFormNameList::SaveForNextPage()
{
    SaveNames();
}

} // namespace vorsinta
