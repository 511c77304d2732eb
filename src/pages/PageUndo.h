#pragma once

// What the pages that edit share in recording their steps and showing the ones that come back
// (see UndoStacks.h for the calls themselves).

#include "pages/UndoStacks.h"
#include "storage/ProblemFile.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

namespace vorsinta {

class TLElem;
class TStGCollect;

// Runs write, one action's write of the problem file, and keeps it as one step named by label;
// with no stacks (a page tested alone) only runs it. A write that throws keeps no step.
void WriteAsStep(TUndoStacks* stacks, const std::filesystem::path& problem, const TUndoLabel& label,
                 const std::function<void()>& write);

// Runs save, the matrix page's save of its ranks, and lets the ranks' steps follow the file.
void SaveRanksAsStep(TUndoStacks* stacks, const std::filesystem::path& problem,
                     const std::function<void()>& save);

// The rows of the matrix page (TSolElem items of its grid), as undo sets a rank in them.
class TRowRanks : public TRanksInMemory {
public:
    explicit TRowRanks(TStGCollect& grid) : FGrid(grid) {}
    void SetRank(const TRankCell& cell, int32_t rank) override;

private:
    TStGCollect& FGrid;
};

// What a list page has changed in memory that no write has carried yet: items added and not
// yet named by an edit, and deletions, which reach the file with the next write. That write
// is one step named after all it carries.
class TUnsavedListChanges {
public:
    explicit TUnsavedListChanges(TNameList list) : FList(list) {}

    void Added(const TLElem* item);
    // Before the item at row is removed.
    void Deleted(const TLElem* item, int row);
    // The step of a finished edit of the name of item at row; ends its being unsaved.
    TUndoLabel Edited(const TLElem* item, const std::string& before, const std::string& after,
                      int row);
    // The label of the next write: the unsaved changes, then action (if any).
    TUndoLabel Label(const TUndoLabel& action = {}) const;
    bool Empty() const { return FAdded.empty() && FDeleted.empty(); }
    // The list was written or read again.
    void Clear();

private:
    const TNameList FList;
    std::vector<const TLElem*> FAdded;
    QStringList FDeleted;
    TChangedPlace FLastPlace;
};

} // namespace vorsinta
