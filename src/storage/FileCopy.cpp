#include "storage/FileCopy.h"

#include "model/Translate.h"

#include "model/TextRules.h"
#include "storage/AtomicFile.h"
#include "storage/StoreError.h"
#include "storage/SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace vorsinta {

namespace {

constexpr std::size_t CopyBlockSize = 32768;

TStoreMessageHook& MessageHook()
{
    static TStoreMessageHook hook;
    return hook;
}

void ReportShortWrite()
{
    const std::string text = Translate("FileCopy", "Ошибка копирования файла.");
    const std::string caption = Translate("FileCopy", "Ошибка !");
    if (MessageHook()) {
        MessageHook()(text, caption);
    } else {
        std::cerr << caption << ' ' << text << '\n';
    }
}

// Closes a file when it goes out of scope; an error on that close is no news any more.
class TFileHandle {
public:
    explicit TFileHandle(int fd) : FFd(fd) {}
    ~TFileHandle()
    {
        if (FFd >= 0) {
            SystemCalls().Close(FFd);
        }
    }
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;

    int Fd() const { return FFd; }
    int Release() { return std::exchange(FFd, -1); }

private:
    int FFd;
};

// The copy's own temporary file beside the target, as a replacement of the target makes it, so
// that a copy left by a kill is cleared by the next write of that file.
std::pair<std::filesystem::path, int> CreateTemporaryBeside(const std::filesystem::path& target)
{
    try {
        TTemporaryFile temporary = CreateTemporaryFile(target, 0666);
        return {std::move(temporary.Path), temporary.Fd};
    } catch (const std::system_error& error) {
        throw EStoreError(error.code().value(), StoreFailureText(TStoreAction::CreateFile, target));
    }
}

int OpenSource(const std::filesystem::path& source)
{
    // For reading and writing, as the copy always opened its source: a source the user may not
    // change is refused. O_NONBLOCK: a pipe in the file's place must not hang the program.
    TFileHandle file(
        SystemCalls().Open(source.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0));
    if (file.Fd() < 0) {
        throw EStoreError(errno, StoreFailureText(TStoreAction::OpenFile, source));
    }
    struct stat status {};
    if (SystemCalls().Fstat(file.Fd(), &status) != 0) {
        throw EStoreError(errno, StoreFailureText(TStoreAction::OpenFile, source));
    }
    if (!S_ISREG(status.st_mode)) {
        throw EStoreError(EISDIR, StoreFailureText(TStoreAction::OpenFile, source));
    }
    // A file beyond the size of any problem, a sparse one of a terabyte say, would fill the
    // disk with its copy.
    if (status.st_size > static_cast<off_t>(LargestFileSize)) {
        throw EStoreError(EFBIG, StoreFailureText(TStoreAction::OpenFile, source));
    }
    return file.Release();
}

// Writes the whole block. A write may take only part of it; the rest is written again rather
// than dropped, so that the copy is never shorter than its source. The user still hears of the
// short write, as the program has always told it.
void WriteBlock(int fd, const char* data, std::size_t size, const std::filesystem::path& target)
{
    bool reported = false;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = SystemCalls().Write(fd, data + done, size - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            throw EStoreError(written < 0 ? errno : EIO,
                              StoreFailureText(TStoreAction::WriteFile, target));
        }
        done += static_cast<std::size_t>(written);
        if (done < size && !reported) {
            ReportShortWrite();
            reported = true;
        }
    }
}

std::string ReadSource(int from, const std::filesystem::path& source)
{
    std::string bytes;
    std::vector<char> block(CopyBlockSize);
    for (;;) {
        const ssize_t got = SystemCalls().Read(from, block.data(), block.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw EStoreError(errno, StoreFailureText(TStoreAction::ReadFile, source));
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(block.data(), static_cast<std::size_t>(got));
    }
}

void WriteInBlocks(int to, std::string_view bytes, const std::filesystem::path& target)
{
    for (std::size_t done = 0; done < bytes.size(); done += CopyBlockSize) {
        const std::size_t size = std::min(CopyBlockSize, bytes.size() - done);
        WriteBlock(to, bytes.data() + done, size, target);
    }
}

// The target the copy replaces, and what of it the new file keeps; EStoreError when the
// rules of a replacement refuse it.
std::pair<std::filesystem::path, TFileState> TargetToReplace(const std::filesystem::path& target)
{
    try {
        std::filesystem::path replaced = ReplacementTargetOf(target);
        TFileState state = StateToReplace(replaced);
        return {std::move(replaced), std::move(state)};
    } catch (const EWriteOutsideFolder& refusal) {
        throw EStoreError(refusal.code().value(),
                          StoreFailureText(TStoreAction::CreateFile, refusal.Target()));
    } catch (const std::system_error& error) {
        throw EStoreError(error.code().value(), StoreFailureText(TStoreAction::CreateFile, target));
    }
}

// The time as the old file systems keep it: local time in steps of two seconds, from 1980 to
// 2107. Nothing for a time that format cannot hold.
std::optional<std::time_t> DosRoundedTime(std::time_t time)
{
    ::tzset();
    std::tm local{};
    if (::localtime_r(&time, &local) == nullptr) {
        return std::nullopt;
    }
    if (local.tm_year < 80 || local.tm_year > 207) {
        return std::nullopt;
    }
    local.tm_sec -= local.tm_sec % 2;
    // tm_isdst stays as localtime_r gave it, so that an hour that occurs twice when the clocks
    // go back maps to the same instant.
    const std::time_t back = std::mktime(&local);
    if (back == -1) {
        return std::nullopt;
    }
    return back;
}

void GiveSourceTime(int sourceFd, int targetFd)
{
    struct stat status {};
    if (SystemCalls().Fstat(sourceFd, &status) != 0) {
        return;
    }
    const std::optional<std::time_t> rounded = DosRoundedTime(status.st_mtim.tv_sec);
    if (!rounded) {
        return;
    }
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = *rounded;
    times[1].tv_nsec = 0;
    SystemCalls().SetFileTimes(targetFd, times); // the Part's rule: a time not set is no error
}

} // namespace

void SetStoreMessageHook(TStoreMessageHook hook)
{
    MessageHook() = std::move(hook);
}

TStagedCopy::TStagedCopy(const std::filesystem::path& source, const std::filesystem::path& target,
                         const TContent& content)
{
    TFileHandle from(OpenSource(source));
    TFileState previous;
    std::tie(FTarget, previous) = TargetToReplace(target);
    std::string bytes = ReadSource(from.Fd(), source);
    if (content) {
        bytes = content(std::move(bytes));
    }
    auto [temporaryPath, fd] = CreateTemporaryBeside(FTarget);
    FTemporaryPath = std::move(temporaryPath);
    try {
        TFileHandle to(fd);
        if (previous.Exists) {
            try {
                GiveOwnerAndMode(to.Fd(), previous);
            } catch (const std::system_error& error) {
                throw EStoreError(error.code().value(),
                                  StoreFailureText(TStoreAction::CreateFile, FTarget));
            }
        }
        WriteInBlocks(to.Fd(), bytes, FTarget);
        GiveSourceTime(from.Fd(), to.Fd());
        if (SystemCalls().Fsync(to.Fd()) != 0) {
            throw EStoreError(errno, StoreFailureText(TStoreAction::WriteFile, FTarget));
        }
        if (SystemCalls().Close(to.Release()) != 0) {
            throw EStoreError(errno, StoreFailureText(TStoreAction::WriteFile, FTarget));
        }
    } catch (...) {
        // A constructor that throws runs no destructor: the half copy goes here.
        SystemCalls().Unlink(FTemporaryPath.c_str());
        throw;
    }
}

TStagedCopy::~TStagedCopy()
{
    if (!FInPlace && !FTemporaryPath.empty()) {
        SystemCalls().Unlink(FTemporaryPath.c_str());
    }
}

void TStagedCopy::PutInPlace()
{
    if (SystemCalls().Rename(FTemporaryPath.c_str(), FTarget.c_str()) != 0) {
        throw EStoreError(errno, StoreFailureText(TStoreAction::CreateFile, FTarget));
    }
    FInPlace = true;
    SyncFolderQuietly(FolderOf(FTarget));
}

void CopyFileKeepDate(const std::filesystem::path& source, const std::filesystem::path& target)
{
    TStagedCopy copy(source, target);
    copy.PutInPlace();
}

} // namespace vorsinta
