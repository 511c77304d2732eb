/*
 * Builds undo steps and carries them out on files or on the ranks in memory. UndoStep and RedoStep
 * mirror each other: both handle a rename themselves and pass other steps to Apply with the two
 * states exchanged. CheckHolds compares whole contents before a file is touched, so a mismatch
 * ends the step with an exception. Running a step can change it, since InTrash records where a
 * deletion put the file for a later undo.
 */
#include "storage/UndoStep.h"

#include "model/Translate.h"

#include "model/TextRules.h"
#include "storage/AtomicFile.h"
#include "storage/StoreError.h"
#include "storage/SystemCalls.h"

#include <cerrno>
#include <utility>

namespace vorsinta {

namespace {

std::size_t SizeOf(const TFileBytes& bytes)
{
    return bytes ? bytes->size() : 0;
}

// Throws unless the file holds expected: EFileInTheWay for a file where none should be.
void CheckHolds(const std::filesystem::path& path, const TFileBytes& expected)
{
    const TFileBytes present = ReadFileBytes(path);
    // Two missing files are equal, but an empty file is not a missing one: empty bytes where
    // nothing is expected lead to EFileInTheWay. A missing file where bytes are expected is an
    // outside change.
    if (present == expected) {
        return;
    }
    if (present && !expected) {
        throw EFileInTheWay(path);
    }
    throw EOutsideChange();
}

void MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // CheckHolds has looked at the target already, but a file can still appear between that check
    // and this move. The call then fails with EEXIST instead of overwriting it.
    if (SystemCalls().RenameNoReplace(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) {
            throw EFileInTheWay(to);
        }
        throw EStoreError(errno, StoreFailureText(TStoreAction::RenameFile, from));
    }
    SyncFolderQuietly(FolderOf(to));
}

void RemoveFile(const std::filesystem::path& path)
{
    if (SystemCalls().Unlink(path.c_str()) != 0) {
        throw EStoreError(errno, StoreFailureText(TStoreAction::RemoveFile, path));
    }
    SyncFolderQuietly(FolderOf(path));
}

// Puts bytes into path, which holds present: the file back out of the trash when it lies
// there unchanged, else a replacement (a new file when none is there).
void PutBytes(TUndoStep& step, const std::string& bytes, TTrashCan* trash)
{
    // A file gone from the trash reads as nothing, which never equals bytes, so the content is
    // then written from the step itself.
    if (step.InTrash && trash && ReadFileBytes(*step.InTrash) == bytes) {
        MoveWithoutReplacing(*step.InTrash, step.Path);
        // Forget comes after the move: if the move throws, InTrash still names the file and the
        // undo can be tried again.
        trash->Forget(*step.InTrash);
        step.InTrash.reset();
        return;
    }
    ReplaceFile(step.Path, bytes, ReadFileState(step.Path));
}

void TakeAway(TUndoStep& step, TTrashCan* trash)
{
    if (step.DeletesToTrash && trash) {
        // When no trash takes the file, InTrash becomes empty and the file is removed below. A
        // later undo then rewrites it from the bytes in Before.
        step.InTrash = trash->MoveToTrash(step.Path);
        if (step.InTrash) {
            SyncFolderQuietly(FolderOf(step.Path));
            return;
        }
    }
    RemoveFile(step.Path);
}

// Brings the files from the state from to the state to.
void Apply(TUndoStep& step, const TFileBytes& from, const TFileBytes& to,
           const std::optional<int32_t>& rank, TRanksInMemory* ranks, TTrashCan* trash)
{
    // Rank steps must leave before CheckHolds: their Before and After are both empty, so the check
    // would demand that the problem file be missing.
    if (step.Rank) {
        if (ranks == nullptr) {
            throw std::logic_error("a rank step with no ranks in memory");
        }
        // The rank is set here because UndoStep and RedoStep pass one whenever step.Rank is set.
        ranks->SetRank(step.Rank->Cell, *rank);
        return;
    }
    CheckHolds(step.Path, from);
    // An empty target state means the file should not exist. Undoing a creation arrives here with
    // nothing and removes the file; redoing it arrives with the bytes and writes them.
    if (to) {
        PutBytes(step, *to, trash);
    } else {
        TakeAway(step, trash);
    }
}

} // namespace

TFileBytes ReadFileBytes(const std::filesystem::path& path)
{
    TFileState state = ReadFileState(path);
    if (!state.Exists) {
        return std::nullopt;
    }
    return std::move(state.Bytes);
}

std::size_t TUndoStep::KeptBytes() const
{
    // A rename holds the same bytes on both sides and counts them twice: 1000 bytes in the file
    // give 2000. A rank step counts as 0.
    return SizeOf(Before) + SizeOf(After);
}

TUndoStep FileCreated(const std::filesystem::path& path, std::string bytes)
{
    return FileReplaced(path, std::nullopt, std::move(bytes));
}

TUndoStep FileReplaced(const std::filesystem::path& path, TFileBytes before, std::string after)
{
    TUndoStep step;
    step.Path = path;
    step.Before = std::move(before);
    step.After = std::move(after);
    return step;
}

TUndoStep FileRenamed(const std::filesystem::path& from, const std::filesystem::path& to,
                      std::string bytes)
{
    // Both sides get the bytes because UndoStep compares the new path with After, and RedoStep
    // compares the old path with Before.
    TUndoStep step = FileReplaced(to, bytes, bytes);
    step.RenamedFrom = from;
    return step;
}

TUndoStep FileDeletion(const std::filesystem::path& path)
{
    TUndoStep step;
    step.Path = path;
    step.Before = ReadFileBytes(path);
    if (!step.Before) {
        // ReadFileBytes reports a missing file as an empty result, not as an error, so the error
        // number is supplied here.
        throw EStoreError(ENOENT, StoreFailureText(TStoreAction::RemoveFile, path));
    }
    // After stays empty, and that is what makes RedoStep take the file away.
    step.DeletesToTrash = true;
    return step;
}

TUndoStep RankChanged(const std::filesystem::path& problem, const TRankChange& change)
{
    TUndoStep step;
    step.Path = problem;
    step.Rank = change;
    return step;
}

EOutsideChange::EOutsideChange()
    : std::runtime_error(
          Translate("UndoStep", "Файл задачи изменён вне программы: отменить изменение нельзя."))
{
}

EFileInTheWay::EFileInTheWay(const std::filesystem::path& path)
    : std::runtime_error(WithArguments(
          Translate("UndoStep",
                    "Файл «%1» уже есть: отменить изменение нельзя, пока он на этом месте."),
          {path.filename().string()}))
{
}

void UndoStep(TUndoStep& step, TRanksInMemory* ranks, TTrashCan* trash)
{
    if (step.RenamedFrom) {
        // To take back a rename from a to b, b must still hold the step's bytes and a must be
        // free. Both checks come before the move, so a failed one leaves the files alone.
        CheckHolds(step.Path, step.After);
        CheckHolds(*step.RenamedFrom, std::nullopt);
        MoveWithoutReplacing(step.Path, *step.RenamedFrom);
        return;
    }
    // For a rank changed from 2 to 5, undo passes 2 and redo passes 5. File steps pass no rank,
    // and Apply does not read it for them.
    Apply(step, step.After, step.Before,
          step.Rank ? std::optional(step.Rank->Before) : std::nullopt, ranks, trash);
}

void RedoStep(TUndoStep& step, TRanksInMemory* ranks, TTrashCan* trash)
{
    if (step.RenamedFrom) {
        CheckHolds(*step.RenamedFrom, step.Before);
        CheckHolds(step.Path, std::nullopt);
        MoveWithoutReplacing(*step.RenamedFrom, step.Path);
        return;
    }
    Apply(step, step.Before, step.After, step.Rank ? std::optional(step.Rank->After) : std::nullopt,
          ranks, trash);
}

} // namespace vorsinta
