#include "storage/AtomicFile.h"

#include "storage/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <system_error>

namespace vorsinta {

namespace {

constexpr size_t kLongestFileName = 255; // bytes, on every file system the program meets
constexpr size_t kFirstReadSize = 16 * 1024;

[[noreturn]] void ThrowErrno(int error, const char* what)
{
    throw std::system_error(error, std::generic_category(), what);
}

// A write through a symbolic link replaces the file it points to, not the link.
std::filesystem::path ResolveLink(const std::filesystem::path& path)
{
    struct stat status {};
    if (SystemCalls().Lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return path;
    }
    std::error_code error;
    std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target;
}

// Reads an open file to its end into buffer, growing it as needed; the number of bytes, or
// -1 with errno set.
ssize_t ReadToEnd(int fd, std::string& buffer, size_t expectedSize)
{
    if (buffer.size() < expectedSize + 1) {
        buffer.resize(std::max(expectedSize + 1, kFirstReadSize));
    }
    size_t total = 0;
    for (;;) {
        if (total == buffer.size()) {
            buffer.resize(buffer.size() * 2);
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
        if (shortRead && total >= expectedSize) {
            return static_cast<ssize_t>(total);
        }
    }
}

// Opens a file for a whole read; -1 with errno set, EISDIR for anything but a regular file.
int OpenForReading(const std::filesystem::path& path, struct stat& status)
{
    // O_NONBLOCK: a pipe standing in the file's place must not hang the program.
    const int fd =
        SystemCalls().Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    if (fd < 0) {
        return -1;
    }
    const bool statted = SystemCalls().Fstat(fd, &status) == 0;
    if (!statted || !S_ISREG(status.st_mode)) {
        const int error = statted ? EISDIR : errno;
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

// Writes, flushes and closes the temporary file; removes it when any step fails.
void WriteTemporaryFile(const std::filesystem::path& temporary, std::string_view bytes,
                        const TFileState& previous)
{
    const TSystemCalls& calls = SystemCalls();
    // A left-over from an interrupted write goes first; O_EXCL then refuses anything that
    // appears in its place, a link included.
    if (calls.Unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        ThrowErrno(errno, "unlink");
    }
    // A new file gets the usual rights (0666 less the umask), a rewritten one keeps its own.
    const mode_t createMode = previous.Exists ? 0600 : 0666;
    const int fd = calls.Open(temporary.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, createMode);
    if (fd < 0) {
        ThrowErrno(errno, "open");
    }
    try {
        if (previous.Exists && calls.Fchmod(fd, previous.Mode & 07777) != 0) {
            ThrowErrno(errno, "fchmod");
        }
        WriteAll(fd, bytes);
        if (calls.Fsync(fd) != 0) {
            ThrowErrno(errno, "fsync");
        }
    } catch (...) {
        calls.Close(fd);
        calls.Unlink(temporary.c_str());
        throw;
    }
    if (calls.Close(fd) != 0) {
        const int error = errno;
        calls.Unlink(temporary.c_str());
        ThrowErrno(error, "close");
    }
}

// Puts the new content in the file's place; the folder is not flushed yet.
void WriteAndRename(const std::filesystem::path& path, std::string_view bytes,
                    const TFileState& previous)
{
    const std::filesystem::path temporary = TemporaryFileFor(path);
    WriteTemporaryFile(temporary, bytes, previous);
    if (SystemCalls().Rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        SystemCalls().Unlink(temporary.c_str());
        ThrowErrno(error, "rename");
    }
}

// After the rename the new file is in place but the folder did not confirm it: the write
// is reported as failed, so the old content goes back, as far as the disk allows.
void PutBack(const std::filesystem::path& path, const TFileState& previous)
{
    try {
        if (previous.Exists) {
            WriteAndRename(path, previous.Bytes, previous);
            SyncFolder(FolderOf(path));
        } else {
            SystemCalls().Unlink(path.c_str());
        }
    } catch (const std::system_error&) {
        // The original failure is the one to report.
    }
}

} // namespace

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
    return state;
}

std::optional<std::string_view> ReadFileBytes(const std::filesystem::path& path,
                                              std::string& buffer)
{
    struct stat status {};
    const int fd = OpenForReading(path, status);
    if (fd < 0) {
        return std::nullopt;
    }
    const ssize_t size = ReadToEnd(fd, buffer, static_cast<size_t>(status.st_size));
    SystemCalls().Close(fd); // a read-only descriptor has nothing left to lose
    if (size < 0) {
        return std::nullopt;
    }
    return std::string_view(buffer.data(), static_cast<size_t>(size));
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 const TFileState& previous)
{
    const std::filesystem::path target = ResolveLink(path);
    WriteAndRename(target, bytes, previous);
    try {
        SyncFolder(FolderOf(target));
    } catch (const std::system_error&) {
        PutBack(target, previous);
        throw;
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

void CheckFolderWritable(const std::filesystem::path& path)
{
    if (SystemCalls().Access(FolderOf(path).c_str(), W_OK | X_OK) != 0) {
        ThrowErrno(errno, "access");
    }
}

std::filesystem::path TemporaryFileFor(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    std::string temporaryName = "." + name + ".tmp";
    if (temporaryName.size() > kLongestFileName) {
        // A long name keeps its start and a hash of the rest; cut between characters.
        size_t keep = 200;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
            --keep;
        }
        const size_t hash = std::hash<std::string>{}(name);
        char hex[2 * sizeof hash + 1];
        std::snprintf(hex, sizeof hex, "%0*zx", static_cast<int>(2 * sizeof hash), hash);
        temporaryName = "." + name.substr(0, keep) + "~" + hex + ".tmp";
    }
    return FolderOf(path) / temporaryName;
}

} // namespace vorsinta
