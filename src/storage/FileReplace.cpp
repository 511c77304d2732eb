#include "storage/AtomicFile.h"

#include "storage/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace vorsinta {

namespace {

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = SystemCalls().Write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            ThrowSystemError(count < 0 ? errno : EIO, "write");
        }
        bytes.remove_prefix(static_cast<size_t>(count));
    }
}

// After the rename the new file is in place but the folder did not confirm it: the old
// content goes back, as far as the disk allows. True when it is back.
bool PutBack(const std::filesystem::path& target, const TFileState& previous)
{
    try {
        if (!previous.Exists) {
            return SystemCalls().Unlink(target.c_str()) == 0;
        }
        const TTemporaryFile temporary = CreateTemporaryFile(target, 0600);
        WriteAndRename(temporary, target, previous.Bytes, previous);
        SystemCalls().Close(temporary.Fd); // renamed: the content is back either way
    } catch (const std::system_error&) {
        return false;
    }
    SyncFolderQuietly(FolderOf(target)); // back for every reader in any case
    return true;
}

// Whether the folder's refusal of a temporary file leaves the rewrite in place: the folder
// refused for want of rights, the file exists, and it has no other name that would see the
// half-written content.
bool MayRewriteInPlace(const std::system_error& refusal, const TFileState& previous)
{
    const int error = refusal.code().value();
    return (error == EACCES || error == EPERM) && previous.Exists && previous.Links == 1;
}

// Writes the content over the file's own bytes: a crash in the middle leaves a torn file, so
// this is only the way out of a folder that takes no new file. On failure the old content is
// written back as far as the disk allows.
void RewriteInPlace(const std::filesystem::path& target, std::string_view bytes,
                    const std::string& oldBytes)
{
    const TSystemCalls& calls = SystemCalls();
    const int fd =
        calls.Open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0);
    if (fd < 0) {
        ThrowSystemError(errno, "open");
    }
    const auto overwrite = [&](std::string_view content) {
        WriteAll(fd, content);
        if (calls.Ftruncate(fd, static_cast<off_t>(content.size())) != 0) {
            ThrowSystemError(errno, "ftruncate");
        }
        if (calls.Fsync(fd) != 0) {
            ThrowSystemError(errno, "fsync");
        }
    };
    try {
        if (!IsStillNamed(fd, target)) {
            ThrowSystemError(EISDIR, "open"); // something else than the file read stands there now
        }
        overwrite(bytes);
    } catch (const std::system_error&) {
        try {
            if (calls.Lseek(fd, 0, SEEK_SET) == 0) {
                overwrite(oldBytes);
            }
        } catch (const std::system_error&) {
            // The first failure is the one to report.
        }
        calls.Close(fd);
        throw;
    }
    if (calls.Close(fd) != 0) {
        ThrowSystemError(errno, "close");
    }
}

} // namespace

// Fills the temporary file and renames it over target. The descriptor stays open, and the
// file locked, until the caller closes it after the rename; on failure it is closed and the
// temporary file removed.
void WriteAndRename(const TTemporaryFile& temporary, const std::filesystem::path& target,
                    std::string_view bytes, const TFileState& previous)
{
    const TSystemCalls& calls = SystemCalls();
    try {
        if (previous.Exists) {
            GiveOwnerAndMode(temporary.Fd, previous);
        }
        WriteAll(temporary.Fd, bytes);
        if (calls.Fsync(temporary.Fd) != 0) {
            ThrowSystemError(errno, "fsync");
        }
        if (calls.Rename(temporary.Path.c_str(), target.c_str()) != 0) {
            ThrowSystemError(errno, "rename");
        }
    } catch (...) {
        calls.Close(temporary.Fd);
        calls.Unlink(temporary.Path.c_str());
        throw;
    }
}

void GiveOwnerAndMode(int fd, const TFileState& previous)
{
    const TSystemCalls& calls = SystemCalls();
    if (calls.Fchown(fd, previous.Owner, previous.Group) != 0) {
        if (errno != EPERM) {
            ThrowSystemError(errno, "fchown");
        }
        if (calls.Fchown(fd, static_cast<uid_t>(-1), previous.Group) != 0 && errno != EPERM) {
            ThrowSystemError(errno, "fchown");
        }
    }
    if (calls.Fchmod(fd, previous.Mode & 07777) != 0) {
        ThrowSystemError(errno, "fchmod");
    }
}

std::filesystem::path ReplacementTargetOf(const std::filesystem::path& path)
{
    struct stat status {};
    if (SystemCalls().Lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return path;
    }
    const std::optional<std::filesystem::path> target = CanonicalPath(path);
    if (!target) {
        return path;
    }
    const std::optional<std::filesystem::path> folder = CanonicalPath(FolderOf(path));
    if (!folder) {
        ThrowSystemError(errno, "realpath");
    }
    const auto [folderEnd, targetAt] =
        std::mismatch(folder->begin(), folder->end(), target->begin(), target->end());
    if (folderEnd != folder->end() || targetAt == target->end()) {
        throw EWriteOutsideFolder(*target);
    }
    return *target;
}

TFileState StateToReplace(const std::filesystem::path& target)
{
    TFileState state;
    struct stat status {};
    if (SystemCalls().Lstat(target.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            ThrowSystemError(errno, "lstat");
        }
        return state;
    }
    if (SystemCalls().Access(target.c_str(), W_OK) != 0) {
        ThrowSystemError(errno, "access"); // the rename would replace what the user may not write
    }
    return TFileState::Existing(status);
}

EWriteOutsideFolder::EWriteOutsideFolder(std::filesystem::path target)
    : std::system_error(EXDEV, std::generic_category(), "write outside the folder"),
      FTarget(std::move(target))
{
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 const TFileState& previous)
{
    const std::filesystem::path target = ReplacementTargetOf(path);
    if (previous.Exists && SystemCalls().Access(target.c_str(), W_OK) != 0) {
        ThrowSystemError(errno, "access"); // the rename would replace what the user may not write
    }
    TTemporaryFile temporary;
    try {
        temporary = CreateTemporaryFile(target, previous.Exists ? 0600 : 0666);
    } catch (const std::system_error& refusal) {
        if (!MayRewriteInPlace(refusal, previous)) {
            throw;
        }
        RewriteInPlace(target, bytes, previous.Bytes);
        return;
    }
    WriteAndRename(temporary, target, bytes, previous);
    try {
        if (SystemCalls().Close(temporary.Fd) != 0) {
            ThrowSystemError(errno, "close");
        }
        SyncFolder(FolderOf(target));
    } catch (const std::system_error&) {
        if (PutBack(target, previous)) {
            throw;
        }
        // The old content could not be put back: the file holds the new one, and so must
        // the program, which a reported failure would make believe otherwise.
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

void SyncFolder(const std::filesystem::path& folder)
{
    const TSystemCalls& calls = SystemCalls();
    const int fd = calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        ThrowSystemError(errno, "open folder");
    }
    if (calls.Fsync(fd) != 0) {
        const int error = errno;
        calls.Close(fd);
        ThrowSystemError(error, "fsync folder");
    }
    if (calls.Close(fd) != 0) {
        ThrowSystemError(errno, "close folder");
    }
}

void SyncFolderQuietly(const std::filesystem::path& folder)
{
    try {
        SyncFolder(folder);
    } catch (const std::system_error&) {
        // The change has happened; only its durability is unconfirmed.
    }
}

void CheckFolderWritable(const std::filesystem::path& path)
{
    if (SystemCalls().Access(FolderOf(path).c_str(), W_OK | X_OK) != 0) {
        ThrowSystemError(errno, "access");
    }
}

} // namespace vorsinta
