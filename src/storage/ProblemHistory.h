#pragma once

#include "storage/UndoStep.h"

#include <cstddef>
#include <filesystem>
#include <vector>

namespace vorsinta {

// The steps of one problem (or of the store's own list) that can be taken back and made again,
// for as long as the program runs.
//
// The history is a list of steps and the number of them that are done; undo takes back the
// last done step, redo makes the first undone one, and a new step drops the undone ones. A
// step that fails leaves the history as it was, so that it can be tried again; a file changed
// by someone else clears the history, since none of its steps can be trusted any more.

struct THistoryLimits {
    std::size_t Steps = 200;
    std::size_t KeptBytes = std::size_t{16} << 20;
};

class TProblemHistory {
public:
    explicit TProblemHistory(THistoryLimits limits = {});

    // Keeps a step the user has just made (its change is in the file or in memory already),
    // drops the undone steps, and then the oldest steps while the limits are passed. False
    // when the limits dropped steps other than the undone ones.
    bool Record(TUndoStep step);

    bool CanUndo() const { return FDone > 0; }
    bool CanRedo() const { return FDone < FSteps.size(); }
    const TUndoStep& NextUndo() const { return FSteps[FDone - 1]; }
    const TUndoStep& NextRedo() const { return FSteps[FDone]; }
    std::size_t Count() const { return FSteps.size(); }
    std::size_t Done() const { return FDone; }
    std::size_t KeptBytes() const;

    // Take back the last done step, or make the first undone one (see UndoStep). The errors
    // of the step pass on; EOutsideChange clears the history first, any other leaves it as it
    // was.
    void Undo(TRanksInMemory* ranks, TTrashCan* trash);
    void Redo(TRanksInMemory* ranks, TTrashCan* trash);

    void Clear();

    // The matrix page has written its ranks to the problem file as it is left: the file went
    // from before to after. The rank steps still in memory become steps of the file, each
    // with the file as it is with its ranks, so that they can be taken back from any page.
    // True when the write holds no rank of these steps (the ranks the file had, written out
    // in full): then the two contents stand for the same state, and every step that expects
    // before now expects after (see Rebase).
    bool RanksSaved(const std::filesystem::path& problem, const TFileBytes& before,
                    const TFileBytes& after);

    // The program rewrote the file without a step of its own, keeping what it means: the
    // steps that expect from there expect to.
    void Rebase(const std::filesystem::path& file, const TFileBytes& from, const TFileBytes& to);

    // The file has been renamed: its steps follow it.
    void FileMoved(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    bool DropOldestBeyondLimits();

    THistoryLimits FLimits;
    std::vector<TUndoStep> FSteps;
    std::size_t FDone = 0;
};

} // namespace vorsinta
