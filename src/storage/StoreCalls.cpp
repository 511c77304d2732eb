#include "storage/StoreCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vorsinta {

namespace {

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

int RealSetFileTimes(int fd, const struct timespec times[2]) { return ::futimens(fd, times); }

const TStoreCalls kRealCalls{&::mkdir,    &::opendir,           &::readdir, &::closedir,
                             &RealRenameNoReplace, &RealSetFileTimes};

}  // namespace

const TStoreCalls& RealStoreCalls() { return kRealCalls; }

TStoreCalls& StoreCalls()
{
    static TStoreCalls calls = kRealCalls;
    return calls;
}

}  // namespace vorsinta
