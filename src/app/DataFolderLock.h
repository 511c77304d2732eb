#pragma once

#include <QString>
#include <filesystem>
#include <memory>

namespace vorsinta {

// The lock that lets one program at a time work with a data folder: two programs on one folder
// would each overwrite the other's changes without a word.
//
// The lock is a file in the user's runtime folder named after the data folder's full path, so
// that it is taken before the data folder exists (the folder is made when the problems page
// first shows) and no file of the user's folders is touched. The file is held with flock,
// which the system lets go when the process ends in any way: a lock file left by a program
// that crashed keeps nobody out and is taken over.
class TDataFolderLock {
public:
    // Tries to take the lock of dataFolder.
    explicit TDataFolderLock(const std::filesystem::path& dataFolder);
    ~TDataFolderLock(); // releases the lock and removes its file when the lock was taken
    TDataFolderLock(const TDataFolderLock&) = delete;
    TDataFolderLock& operator=(const TDataFolderLock&) = delete;

    // True when another program holds the lock. A lock that cannot be made at all (no runtime
    // folder) keeps nobody out.
    bool HeldByAnotherProgram() const { return FHeldByAnother; }

private:
    QString FFileName;
    int FDescriptor = -1; // the lock file, open and held; -1 when not taken
    bool FHeldByAnother = false;
};

// The lock file of dataFolder; empty when there is no runtime folder to hold it.
QString DataFolderLockFileName(const std::filesystem::path& dataFolder);

// The start-up's step: takes the lock of the data folder of the current directory. When
// another program holds it, the user is told so and nothing is given: the program is then to
// end without touching any file.
std::unique_ptr<TDataFolderLock> LockDataFolderOrTell();

} // namespace vorsinta
