#pragma once

#include <dirent.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

namespace vorsinta {

// The operating-system calls through which every file and folder access of the core goes.
//
// Tests replace single entries to make the N-th call fail (a full disk, an I/O error, a folder
// that cannot be listed) or to count the calls of an operation, and prove what it reports and
// what it leaves on the disk.
struct TSystemCalls {
    int (*Open)(const char* path, int flags, mode_t mode);
    ssize_t (*Read)(int fd, void* buffer, size_t size);
    ssize_t (*Write)(int fd, const void* buffer, size_t size);
    int (*Fsync)(int fd);
    int (*Close)(int fd);
    int (*Rename)(const char* from, const char* to);
    int (*Unlink)(const char* path);
    int (*Fstat)(int fd, struct stat* status);
    int (*Fchmod)(int fd, mode_t mode);
    int (*Lstat)(const char* path, struct stat* status);
    int (*Access)(const char* path, int mode); // checks with the effective user's rights
    int (*MakeFolder)(const char* path, mode_t mode);
    DIR* (*OpenFolder)(const char* path);
    struct dirent* (*ReadFolder)(DIR* folder);
    int (*CloseFolder)(DIR* folder);
    // Moves a file, failing with EEXIST instead of replacing one that has the new path.
    int (*RenameNoReplace)(const char* from, const char* to);
    int (*SetFileTimes)(int fd, const struct timespec times[2]);
    int (*Fchown)(int fd, uid_t owner, gid_t group);
    int (*Flock)(int fd, int operation);
    int (*Ftruncate)(int fd, off_t length);
    off_t (*Lseek)(int fd, off_t offset, int whence);
    // The absolute path with every link, "." and ".." resolved; nullptr with errno set.
    char* (*RealPath)(const char* path, char* resolved);
};

// The calls in force; the real ones unless a test has swapped them.
TSystemCalls& SystemCalls();

// The real calls of the C library.
const TSystemCalls& RealSystemCalls();

// What the storage builds on the calls in force.

// Throws std::system_error with the error number; what names the call that failed.
[[noreturn]] void ThrowSystemError(int error, const char* what);

// True when the descriptor and the name are one and the same regular file: a name may have
// been removed, or given to another file, since the descriptor was opened. False with errno 0
// when that is so, with the error of the call that failed when it could not be told.
bool IsStillNamed(int fd, const std::filesystem::path& name);

// The path with every link resolved (RealPath); nothing with errno set when it cannot be.
std::optional<std::filesystem::path> CanonicalPath(const std::filesystem::path& path);

} // namespace vorsinta
