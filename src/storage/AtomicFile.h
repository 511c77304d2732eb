#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace vorsinta {

// Whole-file reads and crash-safe whole-file replacement, through the SystemCalls seam.
//
// A replacement writes the new content to a hidden temporary file in the same folder,
// flushes it to the disk, renames it over the file and flushes the folder, so that a crash
// or a kill at any moment leaves either the old or the new file. Failures are thrown as
// std::system_error carrying the system's error number.

// A file as it was found before a write.
struct TFileState {
    bool Exists = false;
    std::string Bytes;
    mode_t Mode = 0; // permission bits, when the file exists
};

// Reads the whole file. A missing file (or a missing folder on the way) gives Exists false;
// anything else that stops the read, a folder standing in the file's place included, throws.
TFileState ReadFileState(const std::filesystem::path& path);

// Reads the whole regular file into buffer and gives a view of it; nothing when the file
// cannot be read. The buffer is reused from call to call, so that a read allocates nothing.
std::optional<std::string_view> ReadFileBytes(const std::filesystem::path& path,
                                              std::string& buffer);

// Replaces the file with bytes. previous is the state the file had: its permission bits are
// kept, and it is put back when the folder cannot be flushed after the rename. On failure
// the file is as it was and no temporary file is left.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 const TFileState& previous);

// Flushes the folder to the disk, making a move or a new name in it durable; throws when the
// folder cannot be opened or flushed.
void SyncFolder(const std::filesystem::path& folder);

// The folder that holds the file: "." for a bare file name.
std::filesystem::path FolderOf(const std::filesystem::path& path);

// Throws unless the file's folder exists and could take a new file.
void CheckFolderWritable(const std::filesystem::path& path);

// The temporary file a replacement of path writes: in the same folder, a name beginning
// with a dot and ending in ".tmp", so that no listing of problems or templates shows it.
// It is always the same for one file, so a temporary file left by a kill is cleared by the
// next write of that file.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& path);

} // namespace vorsinta
