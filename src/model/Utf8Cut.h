#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorsinta {

// The first maxChars characters (code points) of a UTF-8 text; a character is never split.
// A byte that does not start a valid UTF-8 sequence counts as one character.
std::string CutToCharacters(std::string_view text, std::size_t maxChars);

}  // namespace vorsinta
