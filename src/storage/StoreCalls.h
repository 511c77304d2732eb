#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

namespace vorsinta {

// The folder and file-time calls of the problem store, beside the file calls of SystemCalls().
//
// Tests replace single entries to make a listing, a folder creation, a move or the setting of
// a file's time fail, and prove what the store reports and what it leaves on the disk.
struct TStoreCalls {
    int (*MakeFolder)(const char* path, mode_t mode);
    DIR* (*OpenFolder)(const char* path);
    struct dirent* (*ReadFolder)(DIR* folder);
    int (*CloseFolder)(DIR* folder);
    // Moves a file, failing with EEXIST instead of replacing one that has the new path.
    int (*RenameNoReplace)(const char* from, const char* to);
    int (*SetFileTimes)(int fd, const struct timespec times[2]);
};

// The calls in force; the real ones unless a test has swapped them.
TStoreCalls& StoreCalls();

// The real calls of the C library.
const TStoreCalls& RealStoreCalls();

}  // namespace vorsinta
