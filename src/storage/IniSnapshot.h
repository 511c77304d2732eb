#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorsinta {

// The text of an INI file as one read found it, decoded to UTF-8, and the reading rules
// applied to it: a page that shows many values of a file reads the file once into a snapshot
// and asks the snapshot, instead of reading the file again for every value.
class TIniSnapshot {
public:
    TIniSnapshot() = default; // a missing file: every read gives its default
    explicit TIniSnapshot(std::string utf8Text);

    // The value of the key in the first section of that name, trimmed of blanks, without a
    // pair of enclosing quotes, at most 2047 characters; the default when the section or the
    // key is missing. Names match without regard to the case of ASCII letters.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    // ReadString with an empty default read as an integer; the default for no integer.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;

private:
    std::string FText;
    // The first header of each section name and where its body begins, found once, so that
    // each read looks through its own section only.
    std::vector<std::pair<std::string, size_t>> FSectionBodies;
};

// A section or key name as the file holds it: one line, no surrounding blanks, valid UTF-8.
std::string IniNameOf(std::string_view name);

} // namespace vorsinta
