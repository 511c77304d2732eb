#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <system_error>

namespace vorsinta {

// Whole-file reads (FileRead.cpp), the temporary files of writes (TemporaryFile.cpp) and
// crash-safe whole-file replacement (FileReplace.cpp), all through the SystemCalls seam.
//
// A replacement writes the new content to a temporary file of its own beside the file, flushes
// it to the disk, renames it over the file and flushes the folder, so that a crash or a kill at
// any moment leaves either the old or the new file, and programs writing one file at the same
// time never empty or mix it. Failures are thrown as std::system_error carrying the system's
// error number.

// The largest file that is read: 64 MiB. A problem file holds a few kilobytes (even 9
// alternatives and 9 criteria with names of the longest kind stay under a megabyte), so
// anything larger is not a problem file, while a file below the limit, at the few copies a
// rewrite keeps of it, fits in the memory of any desktop.
inline constexpr std::size_t LargestFileSize = std::size_t{64} << 20;

// A file as it was found before a write.
struct TFileState {
    bool Exists = false;
    std::string Bytes;
    // When the file exists: its permission bits, owner, group and number of names.
    mode_t Mode = 0;
    uid_t Owner = 0;
    gid_t Group = 0;
    nlink_t Links = 0;

    // An existing file of that status, its bytes not read.
    static TFileState Existing(const struct stat& status);
};

// Reads the whole file. A missing file (or a missing folder on the way) gives Exists false;
// anything else that stops the read throws: a folder standing in the file's place, a file
// larger than LargestFileSize (EFBIG).
TFileState ReadFileState(const std::filesystem::path& path);

// A write through a symbolic link whose final target lies outside the folder of the link. It
// names the target, so that the user sees where the link leads.
class EWriteOutsideFolder : public std::system_error {
public:
    explicit EWriteOutsideFolder(std::filesystem::path target);
    const std::filesystem::path& Target() const { return FTarget; }

private:
    std::filesystem::path FTarget;
};

// Replaces the file with bytes; previous is the state the file had.
// - A file that the user may not write is not replaced (EACCES); root may write any file.
// - Through a symbolic link the final target is replaced, provided it lies inside the folder
//   of the link; otherwise EWriteOutsideFolder.
// - The new file keeps the permission bits of the old one, and its owner and group where the
//   process may set them.
// - When the folder refuses a new file but the file itself may be written (and has no other
//   name), the file is rewritten in place: what the user's rights allow, without the safety of
//   the rename.
// On failure the file is as it was and no temporary file is left. When the folder cannot be
// flushed after the rename, the old content is put back and the write fails; when even that
// cannot be done, the new content stays and the write counts as done, so that the program
// goes on with what the file holds.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 const TFileState& previous);

// The rules every replacement of a file follows, for a write that makes its new content
// another way (a staged copy):
// - The file a write of path replaces: path itself, or the final target of a symbolic link,
//   which must lie inside the link's folder (else EWriteOutsideFolder). A link that leads
//   nowhere is replaced itself.
std::filesystem::path ReplacementTargetOf(const std::filesystem::path& path);
// - The state of the target that the replacement keeps: whether it exists, its mode, owner,
//   group and names; no bytes are read. Throws EACCES when the target exists and the user may
//   not write it.
TFileState StateToReplace(const std::filesystem::path& target);
// - The new file gets the old one's owner and group where the process may set them, and its
//   permission bits.
void GiveOwnerAndMode(int fd, const TFileState& previous);

// Flushes the folder to the disk, making a move or a new name in it durable; throws when the
// folder cannot be opened or flushed.
void SyncFolder(const std::filesystem::path& folder);

// The same, best effort: after a change that has happened and reads back correctly, a failure
// to make it durable is not worth an error.
void SyncFolderQuietly(const std::filesystem::path& folder);

// The folder that holds the file: "." for a bare file name.
std::filesystem::path FolderOf(const std::filesystem::path& path);

// Throws unless the file's folder exists and could take a new file.
void CheckFolderWritable(const std::filesystem::path& path);

// The temporary file of one write: created exclusively beside its file under a name of its
// own, and locked through its descriptor until that is closed, so that no other write takes it
// for what a killed write left.
struct TTemporaryFile {
    std::filesystem::path Path;
    int Fd = -1;
};

// Creates a temporary file for a write of path with the permission bits mode (less the
// umask), after removing what killed writes of path left. Throws std::system_error.
TTemporaryFile CreateTemporaryFile(const std::filesystem::path& path, mode_t mode);

// Fills the temporary file with bytes, gives it previous's owner, group and mode when previous
// exists, flushes it and renames it over target. The descriptor stays open, and the file
// locked, until the caller closes it after the rename; on failure it is closed and the
// temporary file removed.
void WriteAndRename(const TTemporaryFile& temporary, const std::filesystem::path& target,
                    std::string_view bytes, const TFileState& previous);

// True when entryName, a name in the folder of path, is that of a temporary file of a write of
// path (or of a write of one of those). Every such name begins with a dot and ends in ".tmp",
// so that no listing of problems or templates shows it.
bool IsTemporaryFileOf(const std::filesystem::path& path, std::string_view entryName);

// Removes the temporary files that killed writes of path left; those of writes still running
// stay. Best effort: what cannot be removed stays hidden and is tried again at the next write.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& path);

} // namespace vorsinta
