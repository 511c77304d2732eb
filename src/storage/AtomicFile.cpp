#include "storage/AtomicFile.h"

#include "model/TextRules.h"
#include "storage/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace vorsinta {

namespace {

constexpr size_t LongestFileName = 255; // bytes, on every file system the program meets

[[noreturn]] void ThrowErrno(int error, const char* what)
{
    throw std::system_error(error, std::generic_category(), what);
}

// Reads an open file to its end into buffer, growing it as needed; the number of bytes, or
// -1 with errno set (EFBIG when the file grows beyond LargestFileSize meanwhile).
ssize_t ReadToEnd(int fd, std::string& buffer, size_t expectedSize)
{
    // One byte more than the file held when it was opened: a read that fills it tells of growth.
    buffer.resize(expectedSize + 1);
    size_t total = 0;
    for (;;) {
        if (total > LargestFileSize) {
            errno = EFBIG;
            return -1;
        }
        if (total == buffer.size()) {
            buffer.resize(std::min(buffer.size() * 2, LargestFileSize + 1));
        }
        const ssize_t count = SystemCalls().Read(fd, buffer.data() + total, buffer.size() - total);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return -1;
        }
        if (count == 0) {
            return static_cast<ssize_t>(total);
        }
        const bool shortRead = static_cast<size_t>(count) < buffer.size() - total;
        total += static_cast<size_t>(count);
        // A regular file that gave fewer bytes than asked, and all that it held when it was
        // opened, is at its end: no further call is needed to hear so.
        if (shortRead && total >= expectedSize && total <= LargestFileSize) {
            return static_cast<ssize_t>(total);
        }
    }
}

// Opens a file for a whole read; -1 with errno set: EISDIR for anything but a regular file,
// EFBIG for one larger than LargestFileSize.
int OpenForReading(const std::filesystem::path& path, struct stat& status)
{
    // O_NONBLOCK: a pipe standing in the file's place must not hang the program.
    const int fd =
        SystemCalls().Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    if (fd < 0) {
        return -1;
    }
    const bool statted = SystemCalls().Fstat(fd, &status) == 0;
    const bool tooLarge = statted && status.st_size > static_cast<off_t>(LargestFileSize);
    if (!statted || !S_ISREG(status.st_mode) || tooLarge) {
        const int error = !statted ? errno : !S_ISREG(status.st_mode) ? EISDIR : EFBIG;
        SystemCalls().Close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = SystemCalls().Write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            ThrowErrno(count < 0 ? errno : EIO, "write");
        }
        bytes.remove_prefix(static_cast<size_t>(count));
    }
}

// True when the descriptor and the name are one and the same regular file: a name may have
// been removed, or given to another file, since the descriptor was opened.
bool IsNamedBy(int fd, const std::filesystem::path& name)
{
    struct stat opened {};
    struct stat named {};
    return SystemCalls().Fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
           SystemCalls().Lstat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

constexpr std::string_view TemporaryEnding = ".tmp";
constexpr size_t RandomPartLength = 8;
constexpr std::string_view RandomPartLetters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Names already taken before a free one is found, at most: only a folder full of temporary
// files of one file gets there.
constexpr int MostTakenNames = 100;

std::string RandomPart()
{
    std::random_device random; // the system's randomness: no state a fork would share
    std::uniform_int_distribution<size_t> letter(0, RandomPartLetters.size() - 1);
    std::string part;
    for (size_t i = 0; i < RandomPartLength; ++i) {
        part += RandomPartLetters[letter(random)];
    }
    return part;
}

// What every temporary file name of path begins with: a dot, the file's name and "~". A name
// that begins with a dot already (a temporary file rewritten in its turn) gets no second one,
// so that the temporary files of its writes begin like its own. A name too long for the file
// system keeps its start and a hash of the rest, cut between characters.
std::string TemporaryNameStart(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    const std::string dot = name.starts_with('.') ? "" : ".";
    const size_t longest = LongestFileName - RandomPartLength - TemporaryEnding.size();
    if (dot.size() + name.size() + 1 <= longest) {
        return dot + name + "~";
    }
    const size_t hash = std::hash<std::string>{}(name);
    char hex[2 * sizeof hash + 1];
    std::snprintf(hex, sizeof hex, "%0*zx", static_cast<int>(2 * sizeof hash), hash);
    return dot + CutToBytes(name, 200) + "~" + hex + "~";
}

bool IsRandomPart(std::string_view text)
{
    return text.size() == RandomPartLength &&
           text.find_first_not_of(RandomPartLetters) == std::string_view::npos;
}

// Removes the file when it is a temporary file that no write holds: a write that still runs
// holds the lock, so only a killed one's file can be locked here.
void RemoveIfLeftOver(const std::filesystem::path& temporary)
{
    const TSystemCalls& calls = SystemCalls();
    const int fd =
        calls.Open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0) {
        return; // gone meanwhile, or not ours to open: it stays hidden
    }
    if (calls.Flock(fd, LOCK_EX | LOCK_NB) == 0 && IsNamedBy(fd, temporary)) {
        calls.Unlink(temporary.c_str());
    }
    calls.Close(fd);
}

// Gives the new file the old one's owner, group and permission bits. The owner goes first,
// since changing it clears the set-user-ID bits that the mode then restores. A user may not
// give a file away, nor to a group of which the user is no member: what is not allowed is
// left as the system made it.
void GiveOwnerAndMode(int fd, const TFileState& previous)
{
    const TSystemCalls& calls = SystemCalls();
    if (calls.Fchown(fd, previous.Owner, previous.Group) != 0) {
        if (errno != EPERM) {
            ThrowErrno(errno, "fchown");
        }
        if (calls.Fchown(fd, static_cast<uid_t>(-1), previous.Group) != 0 && errno != EPERM) {
            ThrowErrno(errno, "fchown");
        }
    }
    if (calls.Fchmod(fd, previous.Mode & 07777) != 0) {
        ThrowErrno(errno, "fchmod");
    }
}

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
            ThrowErrno(errno, "fsync");
        }
        if (calls.Rename(temporary.Path.c_str(), target.c_str()) != 0) {
            ThrowErrno(errno, "rename");
        }
    } catch (...) {
        calls.Close(temporary.Fd);
        calls.Unlink(temporary.Path.c_str());
        throw;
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

// The file a write of path replaces: path itself, or the final target of a symbolic link,
// which must lie inside the link's folder. A link that leads nowhere is replaced itself.
std::filesystem::path WriteTargetOf(const std::filesystem::path& path)
{
    struct stat status {};
    if (SystemCalls().Lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return path;
    }
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error) {
        return path;
    }
    const std::filesystem::path folder = std::filesystem::canonical(FolderOf(path), error);
    if (error) {
        ThrowErrno(error.value(), "canonical");
    }
    const auto [folderEnd, targetAt] =
        std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    if (folderEnd != folder.end() || targetAt == target.end()) {
        throw EWriteOutsideFolder(target);
    }
    return target;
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
        ThrowErrno(errno, "open");
    }
    const auto overwrite = [&](std::string_view content) {
        WriteAll(fd, content);
        if (calls.Ftruncate(fd, static_cast<off_t>(content.size())) != 0) {
            ThrowErrno(errno, "ftruncate");
        }
        if (calls.Fsync(fd) != 0) {
            ThrowErrno(errno, "fsync");
        }
    };
    try {
        if (!IsNamedBy(fd, target)) {
            ThrowErrno(EISDIR, "open"); // something else than the file read stands there now
        }
        overwrite(bytes);
    } catch (const std::system_error&) {
        try {
            if (::lseek(fd, 0, SEEK_SET) == 0) {
                overwrite(oldBytes);
            }
        } catch (const std::system_error&) {
            // The first failure is the one to report.
        }
        calls.Close(fd);
        throw;
    }
    if (calls.Close(fd) != 0) {
        ThrowErrno(errno, "close");
    }
}

} // namespace

EWriteOutsideFolder::EWriteOutsideFolder(std::filesystem::path target)
    : std::system_error(EXDEV, std::generic_category(), "write outside the folder"),
      FTarget(std::move(target))
{
}

TFileState ReadFileState(const std::filesystem::path& path)
{
    TFileState state;
    struct stat status {};
    const int fd = OpenForReading(path, status);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return state;
        }
        ThrowErrno(errno, "open");
    }
    const ssize_t size = ReadToEnd(fd, state.Bytes, static_cast<size_t>(status.st_size));
    const int readError = errno;
    const bool closed = SystemCalls().Close(fd) == 0;
    if (size < 0) {
        ThrowErrno(readError, "read");
    }
    if (!closed) {
        ThrowErrno(errno, "close");
    }
    state.Bytes.resize(static_cast<size_t>(size));
    state.Exists = true;
    state.Mode = status.st_mode;
    state.Owner = status.st_uid;
    state.Group = status.st_gid;
    state.Links = status.st_nlink;
    return state;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 const TFileState& previous)
{
    const std::filesystem::path target = WriteTargetOf(path);
    if (previous.Exists && SystemCalls().Access(target.c_str(), W_OK) != 0) {
        ThrowErrno(errno, "access"); // the rename would replace what the user may not write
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
            ThrowErrno(errno, "close");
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
        ThrowErrno(errno, "open folder");
    }
    if (calls.Fsync(fd) != 0) {
        const int error = errno;
        calls.Close(fd);
        ThrowErrno(error, "fsync folder");
    }
    if (calls.Close(fd) != 0) {
        ThrowErrno(errno, "close folder");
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
        ThrowErrno(errno, "access");
    }
}

TTemporaryFile CreateTemporaryFile(const std::filesystem::path& path, mode_t mode)
{
    RemoveLeftoverTemporaryFiles(path);
    const TSystemCalls& calls = SystemCalls();
    const std::string nameStart = TemporaryNameStart(path);
    for (int taken = 0;; ++taken) {
        TTemporaryFile temporary;
        temporary.Path = FolderOf(path) / (nameStart + RandomPart() + std::string(TemporaryEnding));
        // O_EXCL with O_NOFOLLOW: a name taken, even by a link, is never written through.
        temporary.Fd = calls.Open(temporary.Path.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (temporary.Fd < 0) {
            if (errno == EEXIST && taken < MostTakenNames) {
                continue;
            }
            ThrowErrno(errno, "open");
        }
        const auto fail = [&](const char* what) {
            const int error = errno;
            calls.Close(temporary.Fd);
            calls.Unlink(temporary.Path.c_str());
            ThrowErrno(error, what);
        };
        if (calls.Flock(temporary.Fd, LOCK_EX) != 0) {
            fail("flock");
        }
        // Another write may have found the new file unlocked and removed it as a leftover
        // before the lock was taken: then the write goes on under another name.
        struct stat opened {};
        struct stat named {};
        if (calls.Fstat(temporary.Fd, &opened) != 0) {
            fail("fstat");
        }
        const bool isNamed = calls.Lstat(temporary.Path.c_str(), &named) == 0;
        if (!isNamed && errno != ENOENT) {
            fail("lstat");
        }
        if (isNamed && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            return temporary;
        }
        calls.Close(temporary.Fd);
        if (taken >= MostTakenNames) {
            ThrowErrno(EEXIST, "open");
        }
    }
}

bool IsTemporaryFileOf(const std::filesystem::path& path, std::string_view entryName)
{
    const std::string nameStart = TemporaryNameStart(path);
    if (!entryName.starts_with(nameStart)) {
        return false;
    }
    // The random part and ".tmp", once for the file's own temporary file and again for each
    // rewrite of a temporary file: "~" and a random part more, and ".tmp".
    std::string_view rest = entryName.substr(nameStart.size());
    for (;;) {
        if (!IsRandomPart(rest.substr(0, RandomPartLength))) {
            return false;
        }
        rest.remove_prefix(RandomPartLength);
        if (!rest.starts_with(TemporaryEnding)) {
            return false;
        }
        rest.remove_prefix(TemporaryEnding.size());
        if (rest.empty()) {
            return true;
        }
        if (!rest.starts_with('~')) {
            return false;
        }
        rest.remove_prefix(1);
    }
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::directory_iterator entry(FolderOf(path), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (IsTemporaryFileOf(path, entry->path().filename().string())) {
            RemoveIfLeftOver(entry->path());
        }
    }
}

} // namespace vorsinta
