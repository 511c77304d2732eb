#pragma once

// Undo and redo of the user's changes, for the pages.
//
// One TUndoStacks lives for the program's run and is handed to the four pages that edit. Each
// problem has its own history (the alternatives, criteria and matrix pages change it), and the
// store has one (the problems page: problems and templates added, renamed, deleted, saved as
// templates). A page calls, after each user action that succeeded (its write done):
//
//   List pages, for any write of the problem file that one action made:
//     const TFileBytes before = ReadFileBytes(path);       // before the action writes
//     ...the action writes the file as before...
//     stacks.RecordProblemChange(path, before,
//                                {ItemAddedDescription(TNameList::Alternatives, name),
//                                 TChangedPlace::OfItem(TNameList::Alternatives, row)});
//   Matrix page:
//     stacks.SetRanksInMemory(&ranks);                     // in FormShow; ranks.SetRank sets
//                                                          // a rank in the page's rows
//     stacks.RecordRank(path, {cell, old, rank}, {RankDescription(...), OfRank(cell)});
//     stacks.RanksSaved(path, bytesBefore, ReadFileBytes(path)); // around its SaveRanks
//   (After RanksSaved no rank step is in memory, so the ranks given stay unused until the
//   page records the next one; a page that stays after its save, as after No to the exit
//   question, keeps them set.)
//   Problems page:
//     stacks.RecordStoreChange(file, before, label);      // added, added by template, saved
//                                                          // as a template (before: nothing
//                                                          // for a new file)
//     stacks.RecordStoreRename(from, to, label);           // after the rename
//     stacks.DeleteToTrash(file, label);                   // in place of removing the file,
//                                                          // after the question
//
// The buttons: `auto* buttons = new TUndoButtons(stacks, page);` placed with setGeometry like
// the page's other controls, then `buttons->Follow(stacks.HistoryOf(path))` in FormShow of a
// problem's page, `buttons->Follow(stacks.StoreHistory())` on the problems page. They bring
// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y on the page (see UndoButtons.h).
//
// After an undo or a redo, Restored tells the page which problem and what place came back: the
// page reads the problem again (the matrix page its rows, set already through SetRank), shows
// it with its results, and makes the place current. What the page writes in reply is no new
// step: a Record... call made while Restoring() only makes the history expect the bytes the
// page wrote (the same state in the page's own form).
//
// A refused or failed undo shows its box and changes nothing (see Undo).

#include "pages/UndoCommands.h"
#include "storage/UndoHistories.h"

#include <QObject>
#include <QUndoStack>
#include <filesystem>
#include <map>
#include <memory>

class QWidget;

namespace vorsinta {

// A step taken back or made again, as the page shows it.
struct TRestoredChange {
    // The problem whose history it was; empty for the store's history.
    std::filesystem::path Problem;
    // The file the step touched, under the name it has now (after undoing a rename, the old
    // one); it may be gone (an undone creation, a redone deletion).
    std::filesystem::path File;
    bool Undone = true;
    // A rank set back in the matrix page's rows only (SetRank): the file is as it was.
    bool InMemory = false;
    TChangedPlace Place;
};

class TUndoStacks : public QObject {
    Q_OBJECT

public:
    // trash: where deleted files go; by default the user's trash.
    explicit TUndoStacks(std::unique_ptr<TTrashCan> trash = nullptr, THistoryLimits limits = {},
                         QObject* parent = nullptr);
    ~TUndoStacks() override;

    TProblemHistory& StoreHistory();
    TProblemHistory& HistoryOf(const std::filesystem::path& problem);
    // The history's entries and hints, for the buttons; moved only by Undo and Redo here.
    const QUndoStack& StackOf(TProblemHistory& history);

    // The steps of the pages (see above). A change that left the file's bytes as they were is
    // no step.
    void RecordProblemChange(const std::filesystem::path& problem, TFileBytes before,
                             TUndoLabel label);
    void RecordStoreChange(const std::filesystem::path& file, TFileBytes before, TUndoLabel label);
    void RecordStoreRename(const std::filesystem::path& from, const std::filesystem::path& to,
                           TUndoLabel label);
    // Moves the file to the trash, or removes it where there is none, and keeps the step.
    // Throws as the store does when it cannot (EStoreError).
    void DeleteToTrash(const std::filesystem::path& file, TUndoLabel label);
    void SetRanksInMemory(TRanksInMemory* ranks);
    void RecordRank(const std::filesystem::path& problem, const TRankChange& change,
                    TUndoLabel label);
    void RanksSaved(const std::filesystem::path& problem, const TFileBytes& before,
                    const TFileBytes& after);

    // Takes back the history's last step, or makes again its first undone one; true when
    // done. A file changed outside the program clears the history, a file standing where one
    // would come back refuses, a failed write shows the box of any failed save: each in a box
    // over boxParent's window, with the files and the history as they were.
    bool Undo(TProblemHistory& history, QWidget* boxParent);
    bool Redo(TProblemHistory& history, QWidget* boxParent);

    // An undo or redo is being shown (Restored is running).
    bool Restoring() const { return FRestoring; }

signals:
    void Restored(const TRestoredChange& change);

private:
    QUndoStack& Stack(TProblemHistory& history);
    void Record(TProblemHistory& history, TUndoStep step, TUndoLabel label);
    void FollowDroppedSteps(TProblemHistory& history);
    bool Move(TProblemHistory& history, bool undo, QWidget* boxParent);
    TRestoredChange ChangeOf(TProblemHistory& history, bool undo);

    std::unique_ptr<TTrashCan> FTrash;
    TUndoHistories FHistories;
    TRanksInMemory* FRanks = nullptr;
    std::map<const TProblemHistory*, std::unique_ptr<QUndoStack>> FStacks;
    bool FRestoring = false;
};

} // namespace vorsinta
