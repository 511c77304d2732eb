#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorsinta {

// The text rules that the file, the store and the pages share.

// The most characters (code points) a name holds: an alternative's, a criterion's, a
// scenario's; a longer one is cut or refused.
inline constexpr std::size_t MostNameCharacters = 255;

// The length in bytes of the valid UTF-8 sequence (one character) that starts at text[at]; 0
// when the bytes there are none: a stray byte, an overlong form, a surrogate, a code point above
// U+10FFFF or a sequence cut short.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

// The first maxChars characters (code points) of a UTF-8 text; a character is never split.
// A byte that does not start a valid UTF-8 sequence counts as one character.
std::string CutToCharacters(std::string_view text, std::size_t maxChars);

// The number of characters of a UTF-8 text, counted as CutToCharacters counts them.
std::size_t CharacterCount(std::string_view text);

// The longest start of a text that has at most maxBytes bytes and does not end inside the
// bytes of one character: a cut never stops before a byte of the form 10xxxxxx.
std::string CutToBytes(std::string_view text, std::size_t maxBytes);

// The text without the characters of code 32 or less at either end (blanks, tabs, line breaks
// and the other control characters). In UTF-8 every such byte is a character of its own.
std::string TrimControls(std::string_view text);

// The text between double quotation marks, as a message names a file or a folder.
std::string Quoted(std::string_view text);

// A name in «», as the analysis and its texts name alternatives and criteria.
std::string InGuillemets(std::string_view name);

} // namespace vorsinta
