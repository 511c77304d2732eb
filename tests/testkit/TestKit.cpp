/*
 * Gives tests a disposable folder and whole-file helpers that work on raw bytes. TTempFolder ties
 * a directory's life to an object, and the free functions take full paths, so they work inside
 * such a folder or elsewhere.
 */
#include "testkit/TestKit.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace vorsinta::testkit {

TTempFolder::TTempFolder()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vorsinta-test-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so pattern must be writable and holds the
    // real name only after success. On a throw here the destructor does not run, and no folder
    // exists to remove.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path_ = pattern;
}

TTempFolder::~TTempFolder()
{
    std::error_code ignored; // a destructor must not throw; a left-over folder is harmless
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order, so sorting makes comparisons with a fixed list
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace vorsinta::testkit
