#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorsinta::testkit {

// The longest a test waits for what must come soon: a window shown, a figure computed on
// another thread, a program started, a message loop ended. A wait ends as soon as the thing
// comes, so this bound only stops a test that would hang; it stands far above what the
// slowest build on a loaded two-core machine takes, where a few seconds are not enough.
inline constexpr int WaitLimitMs = 60'000;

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

// Whether a folder entry is named as the program's hidden temporary files are (".<name>….tmp").
inline bool IsTemporaryName(const std::string& name)
{
    return name.starts_with('.') && name.ends_with(".tmp");
}

} // namespace vorsinta::testkit
