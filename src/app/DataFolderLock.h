#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vorsinta {

// The lock that lets one program at a time work with a data folder: two programs on one folder
// would each overwrite the other's changes without a word.
//
// The lock is held on the folders themselves, as the file system knows them (device and inode),
// so that every path to one data folder meets the same lock: a link, a bind mount, another
// current directory. A program holds the data folder exclusively and the folder that holds it
// shared; while the data folder does not exist yet (it is made when the problems page first
// shows), the holding folder exclusively, so that a program started before the folder was made
// and one started after it still see each other. No file is made for the lock.
class TDataFolderLock {
public:
    // Tries to take the lock of dataFolder.
    explicit TDataFolderLock(const std::filesystem::path& dataFolder);
    ~TDataFolderLock(); // releases the lock when it was taken
    TDataFolderLock(const TDataFolderLock&) = delete;
    TDataFolderLock& operator=(const TDataFolderLock&) = delete;

    // True when another program holds the lock.
    bool HeldByAnotherProgram() const { return FHeldByAnother; }
    // Why the lock could be neither taken nor found held, in Russian; empty when it was.
    const std::string& Failure() const { return FFailure; }

private:
    // Notes why a lock was not taken: another program's, or another reason.
    void NoteRefusal(int error);

    int FDataFolder = -1;    // the data folder, open and locked; -1 when not
    int FHoldingFolder = -1; // the folder that holds it, open and locked; -1 when not
    bool FHeldByAnother = false;
    std::string FFailure;
};

// The start-up's step: takes the lock of the data folder of the current directory. When
// another program holds it, the user is told so and nothing is given: the program is then to
// end without touching any file. When the lock can be had neither way, the user is told why
// and the program goes on with a lock that holds nothing.
std::unique_ptr<TDataFolderLock> LockDataFolderOrTell();

} // namespace vorsinta
