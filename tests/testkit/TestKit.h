#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorsinta::testkit {

// A fresh folder under the system's temporary folder, removed with all it holds when the
// test ends.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The bytes of a file as they are; throws when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

// Replaces a file's content with these bytes, creating it when missing.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// The names of the entries of a folder, sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

}  // namespace vorsinta::testkit
