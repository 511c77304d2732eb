#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorsinta {

// The text rules that the file, the store and the pages share.

// The first maxChars characters (code points) of a UTF-8 text; a character is never split.
// A byte that does not start a valid UTF-8 sequence counts as one character.
std::string CutToCharacters(std::string_view text, std::size_t maxChars);

// The text without the characters of code 32 or less at either end (blanks, tabs, line breaks
// and the other control characters). In UTF-8 every such byte is a character of its own.
std::string TrimControls(std::string_view text);

// The text between double quotation marks, as a message names a file or a folder.
std::string Quoted(std::string_view text);

} // namespace vorsinta
