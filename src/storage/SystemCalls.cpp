#include "storage/SystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vorsinta {

namespace {

int RealOpen(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

int RealAccess(const char* path, int mode)
{
    return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

// Some file systems cannot move without replacing; there a hard link followed by removing the
// old name does the same, since a link never replaces an existing name either.
int RealRenameNoReplace(const char* from, const char* to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return -1;
    }
    if (::link(from, to) != 0) {
        return -1;
    }
    return ::unlink(from);
}

int RealSetFileTimes(int fd, const struct timespec times[2])
{
    return ::futimens(fd, times);
}

const TSystemCalls RealCalls{
    .Open = &RealOpen,
    .Read = &::read,
    .Write = &::write,
    .Fsync = &::fsync,
    .Close = &::close,
    .Rename = &::rename,
    .Unlink = &::unlink,
    .Fstat = &::fstat,
    .Fchmod = &::fchmod,
    .Lstat = &::lstat,
    .Access = &RealAccess,
    .MakeFolder = &::mkdir,
    .OpenFolder = &::opendir,
    .ReadFolder = &::readdir,
    .CloseFolder = &::closedir,
    .RenameNoReplace = &RealRenameNoReplace,
    .SetFileTimes = &RealSetFileTimes,
    .Fchown = &::fchown,
    .Flock = &::flock,
    .Ftruncate = &::ftruncate,
};

} // namespace

const TSystemCalls& RealSystemCalls()
{
    return RealCalls;
}

TSystemCalls& SystemCalls()
{
    static TSystemCalls calls = RealCalls;
    return calls;
}

} // namespace vorsinta
