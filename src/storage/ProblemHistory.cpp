/*
 * Keeps undo and redo as one list of steps divided by FDone: the steps before it are done, those
 * from it on are undone. A rank step starts out in memory, and RanksSaved later turns it into a
 * file step by working out the file's bytes on either side of it. File steps are tied to exact
 * contents, so a rewrite that is no step of its own has to be passed to Rebase.
 */
#include "storage/ProblemHistory.h"

#include "storage/AtomicFile.h"
#include "storage/IniEncoding.h"
#include "storage/ProblemFile.h"

#include <numeric>
#include <stdexcept>
#include <utility>

namespace vorsinta {

namespace {

// The problem file's bytes with the one rank set, in the file's own encoding.
TFileBytes WithRank(const TFileBytes& bytes, const TRankCell& cell, int32_t rank)
{
    // No bytes means a missing file; Exists tells it from an empty one, though both give an empty
    // text here.
    const TFileState file{.Exists = bytes.has_value(), .Bytes = bytes.value_or("")};
    const TTextEncoding encoding = EncodingOfFile(file);
    const std::string text = EditableText(file.Bytes, encoding);
    return FileBytes(TextWithRank(text, cell.Row, cell.Alternative, rank), encoding);
}

bool IsRankInMemory(const TUndoStep& step)
{
    return step.Rank.has_value();
}

} // namespace

TProblemHistory::TProblemHistory(THistoryLimits limits) : FLimits(limits) {}

std::size_t TProblemHistory::KeptBytes() const
{
    return std::accumulate(
        FSteps.begin(), FSteps.end(), std::size_t{0},
        [](std::size_t sum, const TUndoStep& step) { return sum + step.KeptBytes(); });
}

bool TProblemHistory::Record(TUndoStep step)
{
    // RanksSaved finds the rank steps in memory only as an unbroken run at the end of the list,
    // which a file step after them would hide. The check comes before any change, so a throw
    // leaves the history intact.
    if (!IsRankInMemory(step) && FDone > 0 && IsRankInMemory(FSteps[FDone - 1])) {
        throw std::logic_error("the ranks in memory must reach the file before the next step");
    }
    FSteps.resize(FDone);
    FSteps.push_back(std::move(step));
    FDone = FSteps.size();
    return !DropOldestBeyondLimits();
}

bool TProblemHistory::DropOldestBeyondLimits()
{
    std::size_t kept = KeptBytes();
    std::size_t dropped = 0;
    // A single step larger than the byte limit is dropped as well, which leaves the history empty.
    while (dropped < FSteps.size() &&
           (FSteps.size() - dropped > FLimits.Steps || kept > FLimits.KeptBytes)) {
        kept -= FSteps[dropped].KeptBytes();
        ++dropped;
    }
    FSteps.erase(FSteps.begin(), FSteps.begin() + static_cast<std::ptrdiff_t>(dropped));
    FDone -= dropped;
    return dropped > 0;
}

void TProblemHistory::Undo(TRanksInMemory* ranks, TTrashCan* trash)
{
    if (!CanUndo()) {
        return;
    }
    try {
        UndoStep(FSteps[FDone - 1], ranks, trash);
    } catch (const EOutsideChange&) {
        Clear();
        throw;
    }
    --FDone;
}

void TProblemHistory::Redo(TRanksInMemory* ranks, TTrashCan* trash)
{
    if (!CanRedo()) {
        return;
    }
    try {
        RedoStep(FSteps[FDone], ranks, trash);
    } catch (const EOutsideChange&) {
        Clear();
        throw;
    }
    ++FDone;
}

void TProblemHistory::Clear()
{
    FSteps.clear();
    FDone = 0;
}

void TProblemHistory::Rebase(const std::filesystem::path& file, const TFileBytes& from,
                             const TFileBytes& to)
{
    for (TUndoStep& step : FSteps) {
        // A step with a Rank has no file contents to match yet; RanksSaved fills them in.
        if (step.Path != file || step.Rank) {
            continue;
        }
        for (TFileBytes* bytes : {&step.Before, &step.After}) {
            if (*bytes == from) {
                *bytes = to;
            }
        }
    }
}

bool TProblemHistory::RanksSaved(const std::filesystem::path& problem, const TFileBytes& before,
                                 const TFileBytes& after)
{
    // The rank steps in memory are the last ones: the matrix page makes no other kind.
    std::size_t first = FSteps.size();
    while (first > 0 && IsRankInMemory(FSteps[first - 1]) && FSteps[first - 1].Path == problem) {
        --first;
    }
    // True when each step of the run is undone, or when there is no run.
    const bool sameState = FDone <= first;
    if (sameState) {
        Rebase(problem, before, after);
    }
    // Boundary i lies before step i; the file stands at boundary FDone. The states of the run
    // are worked out from the one boundary whose bytes are known, one rank at a time.
    std::vector<TFileBytes> states(FSteps.size() + 1);
    std::size_t known = first;
    // With first 2, FDone 4 and five steps, boundaries 2 and 4 are known. Boundary 3 is boundary 4
    // with step 3's old rank put back, and the loop further down makes boundary 5 by setting step
    // 4's new rank.
    if (FDone > first) {
        known = FDone;
        states[first] = before; // the ranks did not reach the file before this save
        states[FDone] = after;
        for (std::size_t i = FDone - 1; i > first; --i) {
            states[i] = WithRank(states[i + 1], FSteps[i].Rank->Cell, FSteps[i].Rank->Before);
        }
    } else {
        // With earlier steps undone too, the run starts from what the step before it leaves, read
        // after Rebase has updated it.
        states[first] = FDone == first ? after : FSteps[first - 1].After;
    }
    for (std::size_t i = known + 1; i <= FSteps.size(); ++i) {
        states[i] = WithRank(states[i - 1], FSteps[i - 1].Rank->Cell, FSteps[i - 1].Rank->After);
    }
    // The ranks can go only now, as the loops above read them. Neighbouring steps share the state
    // between them.
    for (std::size_t i = first; i < FSteps.size(); ++i) {
        FSteps[i].Rank.reset();
        FSteps[i].Before = states[i];
        FSteps[i].After = states[i + 1];
    }
    // Each converted step now holds two whole contents instead of one rank, so the limits may be
    // passed without a new step.
    DropOldestBeyondLimits();
    return sameState;
}

void TProblemHistory::FileMoved(const std::filesystem::path& from, const std::filesystem::path& to)
{
    for (TUndoStep& step : FSteps) {
        if (step.Path == from) {
            step.Path = to;
        }
    }
}

} // namespace vorsinta
