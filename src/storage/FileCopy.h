#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vorsinta {

// A copy of a file made beside its target under a temporary name, and put in the target's place
// in one move.
//
// Until the move the target is untouched, so a copy that fails halfway, or a program killed
// meanwhile, never leaves a half-written target or destroys the file it was to replace. The
// temporary file is made as every replacement of the target makes its own (CreateTemporaryFile),
// under a name that no listing of the store shows.
class TStagedCopy {
public:
    // Copies the source's bytes in blocks of 32768 and gives the copy the source's modification
    // time in steps of two seconds. Throws EStoreError when the source cannot be opened or is
    // larger than LargestFileSize, the copy cannot be created, or a read or write fails; a
    // failure to set the time is ignored.
    TStagedCopy(const std::filesystem::path& source, const std::filesystem::path& target);
    ~TStagedCopy(); // removes the temporary copy unless it was put in place
    TStagedCopy(const TStagedCopy&) = delete;
    TStagedCopy& operator=(const TStagedCopy&) = delete;

    const std::filesystem::path& TemporaryPath() const { return FTemporaryPath; }

    // Moves the copy over the target, replacing it. Throws EStoreError when the move fails.
    void PutInPlace();

private:
    std::filesystem::path FTarget;
    std::filesystem::path FTemporaryPath;
    bool FInPlace = false;
};

// Copies source to target as a TStagedCopy put in place at once: the same blocks, the same
// time and the same errors.
void CopyFileKeepDate(const std::filesystem::path& source, const std::filesystem::path& target);

// Called when a block of a copy could not be written in full (the copy goes on). The program
// connects a message box; with no hook connected the message goes to the standard error.
using TStoreMessageHook = std::function<void(const std::string& text, const std::string& caption)>;
void SetStoreMessageHook(TStoreMessageHook hook);

} // namespace vorsinta
