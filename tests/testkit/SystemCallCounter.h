#pragma once

#include "storage/SystemCalls.h"

#include <fcntl.h>

namespace vorsinta::testkit {

// Counts, while it lives, the calls that show what an operation costs the disk: the opens of
// files for reading (each a read of a whole file), the renames (each a replacement of a file)
// and the flushes to the disk.
class TSystemCallCounter {
public:
    TSystemCallCounter() : FSaved(SystemCalls())
    {
        Reads = Renames = Fsyncs = 0;
        SystemCalls().Open = [](const char* path, int flags, mode_t mode) {
            if ((flags & O_ACCMODE) == O_RDONLY && (flags & O_DIRECTORY) == 0) {
                ++Reads;
            }
            return RealSystemCalls().Open(path, flags, mode);
        };
        SystemCalls().Rename = [](const char* from, const char* to) {
            ++Renames;
            return RealSystemCalls().Rename(from, to);
        };
        SystemCalls().Fsync = [](int fd) {
            ++Fsyncs;
            return RealSystemCalls().Fsync(fd);
        };
    }
    ~TSystemCallCounter() { SystemCalls() = FSaved; }
    TSystemCallCounter(const TSystemCallCounter&) = delete;
    TSystemCallCounter& operator=(const TSystemCallCounter&) = delete;

    static inline int Reads = 0;
    static inline int Renames = 0;
    static inline int Fsyncs = 0;

private:
    TSystemCalls FSaved;
};

} // namespace vorsinta::testkit
