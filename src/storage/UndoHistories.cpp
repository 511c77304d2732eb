/*
 * Hands out one undo history per file path and keeps the histories in step when files are renamed
 * or rewritten. FOwned owns the per-file histories, and FByFile only points at them. Undo and Redo
 * run the step first and move the history to the file's other path afterwards.
 */
#include "storage/UndoHistories.h"

#include <optional>

namespace vorsinta {

namespace {

// The paths a step moves a file between, from and to, when it is a rename.
std::optional<std::pair<std::filesystem::path, std::filesystem::path>>
RenameOf(const TUndoStep& step, bool undo)
{
    if (!step.RenamedFrom) {
        return std::nullopt;
    }
    // For a rename from a to b, undo gives (b, a) and redo gives (a, b).
    return undo ? std::pair(step.Path, *step.RenamedFrom) : std::pair(*step.RenamedFrom, step.Path);
}

} // namespace

TUndoHistories::TUndoHistories(THistoryLimits limits) : FLimits(limits), FStore(limits) {}

TProblemHistory& TUndoHistories::Of(const std::filesystem::path& file)
{
    std::vector<TProblemHistory*>& histories = FByFile[file];
    // A known path can have an empty list too: FileMoved takes the history out but leaves the key.
    if (histories.empty()) {
        histories.push_back(FOwned.emplace_back(std::make_unique<TProblemHistory>(FLimits)).get());
    }
    return *histories.back();
}

void TUndoHistories::Undo(TProblemHistory& history, TRanksInMemory* ranks, TTrashCan* trash)
{
    if (!history.CanUndo()) {
        return;
    }
    // The paths are copied out first, because after the undo this step is no longer the next one.
    // If the undo throws, FileMoved is not reached and the history keeps its path.
    const auto rename = RenameOf(history.NextUndo(), true);
    history.Undo(ranks, trash);
    if (rename) {
        FileMoved(rename->first, rename->second);
    }
}

void TUndoHistories::Redo(TProblemHistory& history, TRanksInMemory* ranks, TTrashCan* trash)
{
    if (!history.CanRedo()) {
        return;
    }
    const auto rename = RenameOf(history.NextRedo(), false);
    history.Redo(ranks, trash);
    if (rename) {
        FileMoved(rename->first, rename->second);
    }
}

void TUndoHistories::RanksSaved(const std::filesystem::path& problem, const TFileBytes& before,
                                const TFileBytes& after)
{
    TProblemHistory& own = Of(problem);
    if (own.RanksSaved(problem, before, after)) {
        RebaseAllBut(&own, problem, before, after); // the own history has followed already
    }
}

void TUndoHistories::Rebase(const std::filesystem::path& file, const TFileBytes& from,
                            const TFileBytes& to)
{
    // No owned history has a null address, so none is skipped.
    RebaseAllBut(nullptr, file, from, to);
}

void TUndoHistories::RebaseAllBut(const TProblemHistory* skipped, const std::filesystem::path& file,
                                  const TFileBytes& from, const TFileBytes& to)
{
    // The store's history is not in FOwned, so the loop below would miss it.
    FStore.Rebase(file, from, to);
    for (const std::unique_ptr<TProblemHistory>& history : FOwned) {
        if (history.get() != skipped) {
            history->Rebase(file, from, to);
        }
    }
}

void TUndoHistories::FileMoved(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const auto moving = FByFile.find(from);
    if (moving == FByFile.end() || moving->second.empty()) {
        return;
    }
    // With a: [H1] and b: [H2], a move from a to b leaves a: [] and b: [H2, H1]. Moving back pops
    // H1 again and uncovers H2.
    TProblemHistory* history = moving->second.back();
    moving->second.pop_back();
    history->FileMoved(from, to);
    FByFile[to].push_back(history);
}

} // namespace vorsinta
