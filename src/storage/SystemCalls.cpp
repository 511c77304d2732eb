/*
 * Gathers the system calls into one table of function pointers and builds three small helpers on
 * it. The real table is constant, while the table in force is a mutable copy, so an entry swapped
 * there changes what the helpers do and RealSystemCalls() still gives the originals.
 */
#include "storage/SystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace vorsinta {

namespace {

int RealOpen(const char* path, int flags, mode_t mode)
{
    // The C library's open is variadic, so its address does not fit the table's three-parameter
    // pointer.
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
    // EINVAL comes from a file system without the flag, ENOSYS from a kernel without the call.
    // Other errors, EEXIST among them, are final and reach the caller in errno.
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
    .Lseek = &::lseek,
    .RealPath = &::realpath,
};

} // namespace

const TSystemCalls& RealSystemCalls()
{
    return RealCalls;
}

TSystemCalls& SystemCalls()
{
    // Filled on the first call and kept for the run: a swapped entry stays in force until it is
    // put back.
    static TSystemCalls calls = RealCalls;
    return calls;
}

void ThrowSystemError(int error, const char* what)
{
    throw std::system_error(error, std::generic_category(), what);
}

bool IsStillNamed(int fd, const std::filesystem::path& name)
{
    struct stat opened {};
    struct stat named {};
    if (SystemCalls().Fstat(fd, &opened) != 0) {
        return false;
    }
    if (SystemCalls().Lstat(name.c_str(), &named) != 0) {
        if (errno == ENOENT) {
            errno = 0; // the name is gone
        }
        return false;
    }
    // A successful call need not clear errno. An old value left here would make
    // CreateTemporaryFile take a plain mismatch for a failed check and throw instead of trying
    // another name.
    errno = 0;
    return S_ISREG(opened.st_mode) && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::optional<std::filesystem::path> CanonicalPath(const std::filesystem::path& path)
{
    // Given nullptr, realpath allocates the result with malloc, hence the free below.
    char* resolved = SystemCalls().RealPath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path result(resolved);
    std::free(resolved);
    return result;
}

} // namespace vorsinta
