/*
 * Pairs each history, which holds the steps and carries them out, with a QUndoStack that holds
 * only their labels. Recording adds a step to the history and then pushes its mirror; Undo and
 * Redo go through Move, which lets the history act first, then moves the stack and emits Restored.
 * The two must agree in count and position, since ChangeOf finds a step's label by the stack's
 * index. FRestoring is up while the stack moves and Restored is emitted, so that writes made in
 * reply do not become new steps.
 */
#include "pages/UndoStacks.h"

#include "model/TextRules.h"
#include "pages/Trash.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "storage/StoreError.h"

#include <QWidget>
#include <cerrno>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vorsinta {

namespace {

// Sets flag while it lives: the span in which an undo is shown.
class TFlagUp {
public:
    explicit TFlagUp(bool& flag) : FFlag(flag) { FFlag = true; }
    // The flag comes down even when a slot throws. It is set to false and not to its earlier
    // value, which is enough because Move turns away calls made while it is up.
    ~TFlagUp() { FFlag = false; }
    TFlagUp(const TFlagUp&) = delete;
    TFlagUp& operator=(const TFlagUp&) = delete;

private:
    bool& FFlag;
};

void ShowRefusal(QWidget* boxParent, const std::exception& refusal)
{
    MessageDlg(boxParent != nullptr ? boxParent->window() : nullptr,
               QString::fromUtf8(refusal.what()), TApplication::Title(), TMsgIcon::Warning,
               TMsgButtons::Ok);
}

} // namespace

// Without a trash of the caller's own, the user's desktop trash is used.
TUndoStacks::TUndoStacks(std::unique_ptr<TTrashCan> trash, THistoryLimits limits, QObject* parent)
    : QObject(parent), FTrash(trash ? std::move(trash) : std::make_unique<TUserTrash>()),
      FHistories(limits)
{
}

TUndoStacks::~TUndoStacks() = default;

TProblemHistory& TUndoStacks::StoreHistory()
{
    return FHistories.Store();
}

TProblemHistory& TUndoStacks::HistoryOf(const std::filesystem::path& problem)
{
    return FHistories.Of(problem);
}

const QUndoStack& TUndoStacks::StackOf(TProblemHistory& history)
{
    return Stack(history);
}

QUndoStack& TUndoStacks::Stack(TProblemHistory& history)
{
    // The stack is made on first use and found by the history's address, so callers have to pass
    // the same history object each time.
    std::unique_ptr<QUndoStack>& stack = FStacks[&history];
    if (!stack) {
        stack = std::make_unique<QUndoStack>();
    }
    return *stack;
}

void TUndoStacks::RecordProblemChange(const std::filesystem::path& problem, TFileBytes before,
                                      TUndoLabel label)
{
    // The bytes after the change are left empty here and read by Record, so the file must already
    // be written when this is called; before has to be read ahead of that write.
    Record(HistoryOf(problem), FileReplaced(problem, std::move(before), {}), std::move(label));
}

void TUndoStacks::RecordStoreChange(const std::filesystem::path& file, TFileBytes before,
                                    TUndoLabel label)
{
    Record(StoreHistory(), FileReplaced(file, std::move(before), {}), std::move(label));
}

void TUndoStacks::RecordStoreRename(const std::filesystem::path& from,
                                    const std::filesystem::path& to, TUndoLabel label)
{
    if (FRestoring) {
        return;
    }
    // Reading under the new name means that the rename must already have taken place.
    TFileBytes bytes = ReadFileBytes(to);
    if (!bytes) {
        throw EStoreError(ENOENT, StoreFailureText(TStoreAction::ReadFile, to));
    }
    Record(StoreHistory(), FileRenamed(from, to, std::move(*bytes)), std::move(label));
    FHistories.FileMoved(from, to);
}

void TUndoStacks::DeleteToTrash(const std::filesystem::path& file, TUndoLabel label)
{
    if (FRestoring) {
        throw std::logic_error("a file deleted in reply to an undo");
    }
    TUndoStep deletion = FileDeletion(file);
    // The deletion is carried out here, as the step's first redo. If it throws, nothing is
    // recorded.
    RedoStep(deletion, nullptr, FTrash.get());
    Record(StoreHistory(), std::move(deletion), std::move(label));
}

void TUndoStacks::SetRanksInMemory(TRanksInMemory* ranks)
{
    FRanks = ranks;
}

void TUndoStacks::RecordRank(const std::filesystem::path& problem, const TRankChange& change,
                             TUndoLabel label)
{
    // A rank set from 3 to 3 is no step.
    if (change.Before != change.After) {
        Record(HistoryOf(problem), RankChanged(problem, change), std::move(label));
    }
}

void TUndoStacks::RanksSaved(const std::filesystem::path& problem, const TFileBytes& before,
                             const TFileBytes& after)
{
    FHistories.RanksSaved(problem, before, after);
    // Brings the stack in line if the history holds fewer steps after the save.
    FollowDroppedSteps(HistoryOf(problem));
}

// A file step comes with the file's bytes after the action, read here; a step that changed no
// byte is none. What a page writes while it shows an undo is no step of the user's: the page
// wrote back what came back, perhaps in another form, and the steps follow its bytes.
void TUndoStacks::Record(TProblemHistory& history, TUndoStep step, TUndoLabel label)
{
    // Rank and rename steps arrive complete; the other steps still need their bytes after the
    // action.
    if (!step.Rank && !step.RenamedFrom) {
        step.After = ReadFileBytes(step.Path);
        if (step.After == step.Before) {
            return;
        }
    }
    if (FRestoring) {
        if (!step.Rank && !step.RenamedFrom) {
            FHistories.Rebase(step.Path, step.Before, step.After);
        }
        return;
    }
    const bool nothingDropped = history.Record(std::move(step));
    // push also deletes the entries above the current index, so undone steps lose their labels
    // here.
    Stack(history).push(new TUndoMirror(std::move(label)));
    if (!nothingDropped) {
        FollowDroppedSteps(history);
    }
}

// The history dropped its oldest steps to stay within its limits: the stack is made again of
// the entries of the steps that are left, the newest ones.
void TUndoStacks::FollowDroppedSteps(TProblemHistory& history)
{
    QUndoStack& stack = Stack(history);
    const int kept = static_cast<int>(history.Count());
    if (stack.count() == kept) {
        return;
    }
    std::vector<TUndoLabel> labels;
    // Takes the newest entries: with 100 on the stack and 97 kept, i runs from 3 to 99 and the
    // oldest three are left out. The labels are copied because clear destroys the commands that
    // own them.
    for (int i = stack.count() - kept; i < stack.count(); ++i) {
        labels.push_back(static_cast<const TUndoMirror*>(stack.command(i))->Label());
    }
    stack.clear();
    for (TUndoLabel& label : labels) {
        stack.push(new TUndoMirror(std::move(label)));
    }
    // Pushing leaves the index at the end. With 97 entries and 95 steps done, this moves it back
    // by two, so that those two can be redone. The mirrors' undo is empty, so no file changes.
    stack.setIndex(static_cast<int>(history.Done()));
}

bool TUndoStacks::Undo(TProblemHistory& history, QWidget* boxParent)
{
    return Move(history, true, boxParent);
}

bool TUndoStacks::Redo(TProblemHistory& history, QWidget* boxParent)
{
    return Move(history, false, boxParent);
}

TRestoredChange TUndoStacks::ChangeOf(TProblemHistory& history, bool undo)
{
    const TUndoStep& step = undo ? history.NextUndo() : history.NextRedo();
    const QUndoStack& stack = Stack(history);
    // The index counts the entries that are done: at index 3, undo concerns entry 2 and redo entry
    // 3.
    const int entry = undo ? stack.index() - 1 : stack.index();
    TRestoredChange change;
    // An empty path marks a step of the store's history, which belongs to no single problem.
    change.Problem = &history == &StoreHistory() ? std::filesystem::path() : step.Path;
    // Undoing a rename brings back the old name, so that is the file to point at; a redo points at
    // the new one.
    change.File = undo && step.RenamedFrom ? *step.RenamedFrom : step.Path;
    change.Undone = undo;
    change.InMemory = step.Rank.has_value();
    change.Place = static_cast<const TUndoMirror*>(stack.command(entry))->Label().Place;
    return change;
}

// The history moves first; the stack follows only once the files are written.
bool TUndoStacks::Move(TProblemHistory& history, bool undo, QWidget* boxParent)
{
    // An undo asked for while another is being shown is turned down without a message.
    if (FRestoring || !(undo ? history.CanUndo() : history.CanRedo())) {
        return false;
    }
    // Has to be taken before the move: afterwards the next step and the stack's index no longer
    // point at this one.
    const TRestoredChange change = ChangeOf(history, undo);
    try {
        undo ? FHistories.Undo(history, FRanks, FTrash.get())
             : FHistories.Redo(history, FRanks, FTrash.get());
    } catch (const EOutsideChange& refusal) {
        Stack(history).clear(); // the history has cleared itself
        ShowRefusal(boxParent, refusal);
        return false;
    } catch (const EFileInTheWay& refusal) {
        // The stack is left alone here and in the general case below, so its entry and hint stay.
        ShowRefusal(boxParent, refusal);
        return false;
    } catch (const std::exception& failure) {
        TApplication::ShowException(failure);
        return false;
    }
    // Raised only after the history has moved. It covers the signals of the stack as well as the
    // slots of Restored, and comes down when the function returns.
    const TFlagUp restoring(FRestoring);
    QUndoStack& stack = Stack(history);
    undo ? stack.undo() : stack.redo();
    emit Restored(change);
    return true;
}

} // namespace vorsinta
