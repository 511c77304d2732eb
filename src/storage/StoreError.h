#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace vorsinta {

// A file operation of the store failed; what() holds the path and the system's message.
class EStoreError : public std::system_error {
public:
    EStoreError(int errorNumber, const std::string& whatFailed)
        : std::system_error(errorNumber, std::generic_category(), whatFailed)
    {
    }
};

// What the store failed to do with a file or a folder.
enum class TStoreAction {
    OpenFile,
    ReadFile,
    WriteFile,
    CreateFile,
    RemoveFile,
    RenameFile,
    CreateFolder,
    ReadFolder
};

// "Не удалось открыть файл "<path>"" and the like, in the user's language: the start of an
// EStoreError's message.
std::string StoreFailureText(TStoreAction action, const std::filesystem::path& path);

} // namespace vorsinta
