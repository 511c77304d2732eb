#pragma once

#include <QLockFile>
#include <QString>
#include <filesystem>
#include <memory>

namespace vorsinta {

// The lock that lets one program at a time work with a data folder: two programs on one folder
// would each overwrite the other's changes without a word.
//
// The lock is a file in the user's runtime folder named after the data folder's full path, so
// that it is taken before the data folder exists (the folder is made when the problems page
// first shows) and no file of the user's folders is touched. A lock left by a program that
// crashed is found stale, since its process no longer runs, and taken over.
class TDataFolderLock {
public:
    // Tries to take the lock of dataFolder.
    explicit TDataFolderLock(const std::filesystem::path& dataFolder);
    ~TDataFolderLock(); // releases the lock when it was taken
    TDataFolderLock(const TDataFolderLock&) = delete;
    TDataFolderLock& operator=(const TDataFolderLock&) = delete;

    // True when another program holds the lock. A lock that cannot be made at all (no runtime
    // folder) keeps nobody out.
    bool HeldByAnotherProgram() const { return FHeldByAnother; }

private:
    std::unique_ptr<QLockFile> FLock;
    bool FHeldByAnother = false;
};

// The lock file of dataFolder; empty when there is no runtime folder to hold it.
QString DataFolderLockFileName(const std::filesystem::path& dataFolder);

// The start-up's step: takes the lock of the data folder of the current directory. When
// another program holds it, the user is told so and nothing is given: the program is then to
// end without touching any file.
std::unique_ptr<TDataFolderLock> LockDataFolderOrTell();

} // namespace vorsinta
