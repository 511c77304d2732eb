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
//
// The copy replaces the target as every save does (see ReplaceFile in storage/AtomicFile.h):
// a target the user may not write is refused, a link is followed only inside its folder, and
// the new file keeps the old one's owner, group and mode.
class TStagedCopy {
public:
    // What the copy holds, made from the source's bytes; empty for the bytes as they are.
    using TContent = std::function<std::string(std::string sourceBytes)>;

    // Copies the source's bytes (or what content makes of them) in blocks of 32768 and gives
    // the copy the source's modification time in steps of two seconds. Throws EStoreError when
    // the source cannot be opened or is larger than LargestFileSize, the target may not be
    // replaced, the copy cannot be created, or a read or write fails; a failure to set the
    // time is ignored.
    TStagedCopy(const std::filesystem::path& source, const std::filesystem::path& target,
                const TContent& content = {});
    ~TStagedCopy(); // removes the temporary copy unless it was put in place
    TStagedCopy(const TStagedCopy&) = delete;
    TStagedCopy& operator=(const TStagedCopy&) = delete;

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
