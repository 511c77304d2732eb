#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace vorsinta {

// One change the user made to a problem or to the store, kept so that it can be taken back
// and made again.
//
// A step keeps the whole content of the file it changed before and after the change: problem
// files are small, and a whole-file comparison is the only sure way to notice that someone
// else changed the file meanwhile. A rank typed on the matrix page lives in memory until the
// page is left; its step keeps the two ranks until then (see TProblemHistory::RanksSaved).

// What a file holds at one moment: its bytes, or nothing when it is missing.
using TFileBytes = std::optional<std::string>;

// The file's bytes now; nothing when it is missing. Throws std::system_error when it cannot be
// read.
TFileBytes ReadFileBytes(const std::filesystem::path& path);

// A rank of the evaluation matrix: the importance rank of criterion Row, or with Alternative
// the rank of that alternative under it.
struct TRankCell {
    std::size_t Row = 0;
    std::optional<std::size_t> Alternative;

    bool operator==(const TRankCell&) const = default;
};

// A rank changed on the matrix page, while it is only in memory.
struct TRankChange {
    TRankCell Cell;
    int32_t Before = 1;
    int32_t After = 1;
};

// The ranks the matrix page holds in memory, as undo sets them back.
class TRanksInMemory {
public:
    virtual ~TRanksInMemory() = default;
    virtual void SetRank(const TRankCell& cell, int32_t rank) = 0;
};

// The user's trash, where a deleted problem or template goes so that it can come back.
class TTrashCan {
public:
    virtual ~TTrashCan() = default;
    // Moves the file to the trash and gives the path it has there; nothing, with the file
    // untouched, when the system has no trash that takes it.
    virtual std::optional<std::filesystem::path> MoveToTrash(const std::filesystem::path& file) = 0;
    // Drops what the trash keeps of a file that has been taken back out of it (the note of
    // where it came from).
    virtual void Forget(const std::filesystem::path& inTrash) = 0;
};

struct TUndoStep {
    // The file the step changes; after a rename, the file's new path.
    std::filesystem::path Path;
    TFileBytes Before;
    TFileBytes After;
    // A rename: the file had this path before and Path after, with the same bytes.
    std::optional<std::filesystem::path> RenamedFrom;
    // A deletion that goes to the trash where there is one; where the file lies there now.
    bool DeletesToTrash = false;
    std::optional<std::filesystem::path> InTrash;
    // A rank still in memory: the step has no bytes yet.
    std::optional<TRankChange> Rank;

    // The bytes the step keeps.
    std::size_t KeptBytes() const;
};

// The steps of the problems page.
TUndoStep FileCreated(const std::filesystem::path& path, std::string bytes);
TUndoStep FileReplaced(const std::filesystem::path& path, TFileBytes before, std::string after);
TUndoStep FileRenamed(const std::filesystem::path& from, const std::filesystem::path& to,
                      std::string bytes);
// A deletion, made by RedoStep: the file is read now and then goes to the trash.
TUndoStep FileDeletion(const std::filesystem::path& path);
// A rank typed on the matrix page.
TUndoStep RankChanged(const std::filesystem::path& problem, const TRankChange& change);

// The file is not what the step left there: someone else changed it. Nothing was written.
class EOutsideChange : public std::runtime_error {
public:
    EOutsideChange();
};

// A file stands where the step would put one back. Nothing was written.
class EFileInTheWay : public std::runtime_error {
public:
    explicit EFileInTheWay(const std::filesystem::path& path);
};

// Takes the step back: the files as they were before it (the rank in memory for a rank step).
// Checks first that the files hold what the step left, and throws EOutsideChange or
// EFileInTheWay otherwise; a failed write throws as the store does (EStoreError,
// std::system_error) and leaves the files as they were. One replacement, move or removal of a
// file per step.
void UndoStep(TUndoStep& step, TRanksInMemory* ranks, TTrashCan* trash);
// Makes the step again, with the same checks and errors.
void RedoStep(TUndoStep& step, TRanksInMemory* ranks, TTrashCan* trash);

} // namespace vorsinta
