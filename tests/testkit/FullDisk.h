#pragma once

#include "storage/SystemCalls.h"

#include <cerrno>

namespace vorsinta::testkit {

// While it lives, every write call fails as on a full disk.
class TFullDisk {
public:
    TFullDisk() : FSaved(SystemCalls())
    {
        SystemCalls().Write = [](int, const void*, size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
    }
    ~TFullDisk() { SystemCalls() = FSaved; }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

private:
    TSystemCalls FSaved;
};

} // namespace vorsinta::testkit
