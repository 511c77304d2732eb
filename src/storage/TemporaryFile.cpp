#include "storage/AtomicFile.h"

#include "model/TextRules.h"
#include "storage/SystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/file.h>
#include <vector>

namespace vorsinta {

namespace {

constexpr size_t LongestFileName = 255; // bytes, on every file system the program meets
constexpr std::string_view TemporaryEnding = ".tmp";
constexpr size_t RandomPartLength = 8;
constexpr std::string_view RandomPartLetters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Names already taken before a free one is found, at most: only a folder full of temporary
// files of one file gets there.
constexpr int MostTakenNames = 100;

std::string RandomPart()
{
    std::random_device random; // the system's randomness: no state a fork would share
    std::uniform_int_distribution<size_t> letter(0, RandomPartLetters.size() - 1);
    std::string part;
    for (size_t i = 0; i < RandomPartLength; ++i) {
        part += RandomPartLetters[letter(random)];
    }
    return part;
}

// What every temporary file name of path begins with: a dot, the file's name and "~". A name
// that begins with a dot already (a temporary file rewritten in its turn) gets no second one,
// so that the temporary files of its writes begin like its own. A name too long for the file
// system keeps its start and a hash of the rest, cut between characters.
std::string TemporaryNameStart(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    const std::string dot = name.starts_with('.') ? "" : ".";
    const size_t longest = LongestFileName - RandomPartLength - TemporaryEnding.size();
    if (dot.size() + name.size() + 1 <= longest) {
        return dot + name + "~";
    }
    const size_t hash = std::hash<std::string>{}(name);
    char hex[2 * sizeof hash + 1];
    std::snprintf(hex, sizeof hex, "%0*zx", static_cast<int>(2 * sizeof hash), hash);
    return dot + CutToBytes(name, 200) + "~" + hex + "~";
}

bool IsRandomPart(std::string_view text)
{
    return text.size() == RandomPartLength &&
           text.find_first_not_of(RandomPartLetters) == std::string_view::npos;
}

// Removes the file when it is a temporary file that no write holds: a write that still runs
// holds the lock, so only a killed one's file can be locked here.
void RemoveIfLeftOver(const std::filesystem::path& temporary)
{
    const TSystemCalls& calls = SystemCalls();
    const int fd =
        calls.Open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0) {
        return; // gone meanwhile, or not ours to open: it stays hidden
    }
    if (calls.Flock(fd, LOCK_EX | LOCK_NB) == 0 && IsStillNamed(fd, temporary)) {
        calls.Unlink(temporary.c_str());
    }
    calls.Close(fd);
}

} // namespace

TTemporaryFile CreateTemporaryFile(const std::filesystem::path& path, mode_t mode)
{
    RemoveLeftoverTemporaryFiles(path);
    const TSystemCalls& calls = SystemCalls();
    const std::string nameStart = TemporaryNameStart(path);
    for (int taken = 0;; ++taken) {
        TTemporaryFile temporary;
        temporary.Path = FolderOf(path) / (nameStart + RandomPart() + std::string(TemporaryEnding));
        // O_EXCL with O_NOFOLLOW: a name taken, even by a link, is never written through.
        temporary.Fd = calls.Open(temporary.Path.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (temporary.Fd < 0) {
            if (errno == EEXIST && taken < MostTakenNames) {
                continue;
            }
            ThrowSystemError(errno, "open");
        }
        const auto fail = [&](const char* what) {
            const int error = errno;
            calls.Close(temporary.Fd);
            calls.Unlink(temporary.Path.c_str());
            ThrowSystemError(error, what);
        };
        if (calls.Flock(temporary.Fd, LOCK_EX) != 0) {
            fail("flock");
        }
        // Another write may have found the new file unlocked and removed it as a leftover
        // before the lock was taken: then the write goes on under another name.
        if (IsStillNamed(temporary.Fd, temporary.Path)) {
            return temporary;
        }
        if (errno != 0) {
            fail("stat");
        }
        calls.Close(temporary.Fd);
        if (taken >= MostTakenNames) {
            ThrowSystemError(EEXIST, "open");
        }
    }
}

bool IsTemporaryFileOf(const std::filesystem::path& path, std::string_view entryName)
{
    const std::string nameStart = TemporaryNameStart(path);
    if (!entryName.starts_with(nameStart)) {
        return false;
    }
    // The random part and ".tmp", once for the file's own temporary file and again for each
    // rewrite of a temporary file: "~" and a random part more, and ".tmp".
    std::string_view rest = entryName.substr(nameStart.size());
    for (;;) {
        if (!IsRandomPart(rest.substr(0, RandomPartLength))) {
            return false;
        }
        rest.remove_prefix(RandomPartLength);
        if (!rest.starts_with(TemporaryEnding)) {
            return false;
        }
        rest.remove_prefix(TemporaryEnding.size());
        if (rest.empty()) {
            return true;
        }
        if (!rest.starts_with('~')) {
            return false;
        }
        rest.remove_prefix(1);
    }
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& path)
{
    const TSystemCalls& calls = SystemCalls();
    const std::filesystem::path folder = FolderOf(path);
    DIR* listing = calls.OpenFolder(folder.c_str());
    if (listing == nullptr) {
        return; // best effort: nothing to clear that can be seen
    }
    std::vector<std::filesystem::path> leftovers;
    while (const struct dirent* entry = calls.ReadFolder(listing)) {
        if (IsTemporaryFileOf(path, entry->d_name)) {
            leftovers.push_back(folder / entry->d_name);
        }
    }
    calls.CloseFolder(listing);
    for (const std::filesystem::path& leftover : leftovers) {
        RemoveIfLeftOver(leftover);
    }
}

} // namespace vorsinta
