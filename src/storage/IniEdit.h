#pragma once

#include <string>
#include <string_view>

namespace vorsinta {

// The edits a write makes to an INI text, as pure functions of the text.
//
// Each edit touches only the lines it must, so that a file edited by hand keeps its blank
// lines, comments and spacing. Section and key names are taken as given: the caller trims
// them. The text may be raw file bytes or decoded UTF-8; only ASCII bytes carry meaning.

// Sets the value of the key in the first section of that name: the key's first line gets
// the new value in its place, a missing key goes after the last non-blank line of its
// section, a missing section goes to the end. Line breaks in the value become blanks.
std::string SetIniEntry(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

// Removes every section of that name, its header and all lines up to the next header.
// The text comes back unchanged when there is no such section.
std::string EraseIniSection(std::string_view text, std::string_view section);

// The text with each CR LF, CR and LF replaced by one blank, so that a written name or
// value always stays on its own line.
std::string FlattenLineBreaks(std::string_view text);

} // namespace vorsinta
