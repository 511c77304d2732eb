#include "storage/SystemCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vorsinta {

namespace {

int RealOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

int RealAccess(const char* path, int mode) { return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS); }

const TSystemCalls kRealCalls{&RealOpen,   &::read,   &::write, &::fsync,
                              &::close,    &::rename, &::unlink, &::fstat,
                              &::fchmod,   &::lstat,  &RealAccess,
                              &::fchown,   &::flock,  &::ftruncate};

}  // namespace

const TSystemCalls& RealSystemCalls() { return kRealCalls; }

TSystemCalls& SystemCalls()
{
    static TSystemCalls calls = kRealCalls;
    return calls;
}

}  // namespace vorsinta
