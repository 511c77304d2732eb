#include "pages/PageUndo.h"

#include "grid/StGColl.h"
#include "model/TLElem.h"
#include "model/TSolElem.h"
#include "pages/UndoTexts.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace vorsinta {

namespace {

// The file's bytes before a write; nothing when they cannot be read (a folder in the file's
// place, a file too large): the write that follows then fails with the error of a failed save,
// which is the one the user is to see.
std::optional<TFileBytes> BytesBeforeWrite(const std::filesystem::path& problem)
{
    try {
        return ReadFileBytes(problem);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void WriteAsStep(TUndoStacks* stacks, const std::filesystem::path& problem, const TUndoLabel& label,
                 const std::function<void()>& write)
{
    std::optional<TFileBytes> before = stacks != nullptr ? BytesBeforeWrite(problem) : std::nullopt;
    write();
    if (before) {
        stacks->RecordProblemChange(problem, std::move(*before), label);
    }
}

void SaveRanksAsStep(TUndoStacks* stacks, const std::filesystem::path& problem,
                     const std::function<void()>& save)
{
    const std::optional<TFileBytes> before =
        stacks != nullptr ? BytesBeforeWrite(problem) : std::nullopt;
    save();
    if (before) {
        stacks->RanksSaved(problem, *before, ReadFileBytes(problem));
    }
}

void TRowRanks::SetRank(const TRankCell& cell, int32_t rank)
{
    if (cell.Row >= static_cast<std::size_t>(FGrid.Count())) {
        return; // a row the matrix no longer shows
    }
    auto* row = static_cast<TSolElem*>(FGrid.At(static_cast<int>(cell.Row)));
    if (!cell.Alternative) {
        row->IndexQ = rank;
    } else if (*cell.Alternative < row->IndexA.size()) {
        row->IndexA[*cell.Alternative] = rank;
    }
}

void TUnsavedListChanges::Added(const TLElem* item)
{
    FAdded.push_back(item);
}

void TUnsavedListChanges::Deleted(const TLElem* item, int row)
{
    const auto added = std::find(FAdded.begin(), FAdded.end(), item);
    if (added != FAdded.end()) {
        FAdded.erase(added); // never written: its deletion changes nothing in the file
        return;
    }
    FDeleted << ItemDeletedDescription(FList, QString::fromStdString(item->Name));
    FLastPlace = TChangedPlace::OfItem(FList, row);
}

TUndoLabel TUnsavedListChanges::Edited(const TLElem* item, const std::string& before,
                                       const std::string& after, int row)
{
    const auto added = std::find(FAdded.begin(), FAdded.end(), item);
    const bool isNew = item == nullptr || added != FAdded.end();
    if (added != FAdded.end()) {
        FAdded.erase(added);
    }
    const QString name = QString::fromStdString(after);
    TUndoLabel action{{}, TChangedPlace::OfItem(FList, row)};
    if (isNew) {
        action.Description = ItemAddedDescription(FList, name);
    } else if (before != after) {
        action.Description = NameChangedDescription(FList, QString::fromStdString(before), name);
    }
    return Label(action);
}

TUndoLabel TUnsavedListChanges::Label(const TUndoLabel& action) const
{
    QStringList parts = FDeleted;
    for (const TLElem* item : FAdded) {
        parts << ItemAddedDescription(FList, QString::fromStdString(item->Name));
    }
    if (!action.Description.isEmpty()) {
        parts << action.Description;
    }
    if (parts.isEmpty()) {
        parts << ListSavedDescription(FList); // a list the file held in another form
    }
    const TChangedPlace place =
        action.Place.Kind != TChangedPlace::TKind::None ? action.Place : FLastPlace;
    return {parts.join(QStringLiteral(", ")), place};
}

void TUnsavedListChanges::Clear()
{
    FAdded.clear();
    FDeleted.clear();
    FLastPlace = {};
}

} // namespace vorsinta
