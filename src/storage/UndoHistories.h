#pragma once

#include "storage/ProblemHistory.h"

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace vorsinta {

// The histories of the program's run: one per problem file (its content, changed on the list
// pages and the matrix page) and one of the store (the problems page: problems and templates
// added, renamed, deleted, saved as templates).
//
// A history follows its file through a rename made or taken back here. Histories are never
// destroyed while the program runs, so that a reference to one stays valid.
class TUndoHistories {
public:
    explicit TUndoHistories(THistoryLimits limits = {});

    TProblemHistory& Store() { return FStore; }
    // The history of the file, made empty on first use.
    TProblemHistory& Of(const std::filesystem::path& file);

    // Undo and redo of a history, with the histories following a rename.
    void Undo(TProblemHistory& history, TRanksInMemory* ranks, TTrashCan* trash);
    void Redo(TProblemHistory& history, TRanksInMemory* ranks, TTrashCan* trash);

    // The matrix page has written its ranks as it is left (see TProblemHistory::RanksSaved);
    // the other histories follow the file's new bytes where they stand for the same state.
    void RanksSaved(const std::filesystem::path& problem, const TFileBytes& before,
                    const TFileBytes& after);

    // The program rewrote the file without a step of its own, keeping what it means (a page
    // writing back what an undo brought): every history's steps follow (see
    // TProblemHistory::Rebase).
    void Rebase(const std::filesystem::path& file, const TFileBytes& from, const TFileBytes& to);

    // The file was renamed: its history is now that of the new path. A history found at the
    // new path belonged to a file that is gone from there; it waits beneath, and is that of
    // the path again when the file moves away (a rename taken back).
    void FileMoved(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    void RebaseAllBut(const TProblemHistory* skipped, const std::filesystem::path& file,
                      const TFileBytes& from, const TFileBytes& to);

    THistoryLimits FLimits;
    TProblemHistory FStore;
    std::vector<std::unique_ptr<TProblemHistory>> FOwned;
    // Per path the histories of the files that had it, the present one last.
    std::map<std::filesystem::path, std::vector<TProblemHistory*>> FByFile;
};

} // namespace vorsinta
