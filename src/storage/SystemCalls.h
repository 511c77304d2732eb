#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace vorsinta {

// The operating-system calls through which every file access of the INI document goes.
//
// Tests replace single entries to make the N-th call fail (a full disk, an I/O error)
// and prove that a failed write leaves the file as it was.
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
    int (*Access)(const char* path, int mode);  // checks with the effective user's rights
    int (*Fchown)(int fd, uid_t owner, gid_t group);
    int (*Flock)(int fd, int operation);
    int (*Ftruncate)(int fd, off_t length);
};

// The calls in force; the real ones unless a test has swapped them.
TSystemCalls& SystemCalls();

// The real calls of the C library.
const TSystemCalls& RealSystemCalls();

}  // namespace vorsinta
