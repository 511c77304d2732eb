#include "storage/AtomicFile.h"

#include "storage/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace vorsinta {

namespace {

// Reads an open file to its end (the read that gives nothing) into buffer, growing it as
// needed; the number of bytes, or -1 with errno set (EFBIG when the file grows beyond
// LargestFileSize meanwhile).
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
        total += static_cast<size_t>(count);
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
        ThrowSystemError(errno, "open");
    }
    const ssize_t size = ReadToEnd(fd, state.Bytes, static_cast<size_t>(status.st_size));
    const int readError = errno;
    const bool closed = SystemCalls().Close(fd) == 0;
    if (size < 0) {
        ThrowSystemError(readError, "read");
    }
    if (!closed) {
        ThrowSystemError(errno, "close");
    }
    state.Bytes.resize(static_cast<size_t>(size));
    state.Exists = true;
    state.Mode = status.st_mode;
    state.Owner = status.st_uid;
    state.Group = status.st_gid;
    state.Links = status.st_nlink;
    return state;
}

} // namespace vorsinta
