#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorsinta {

// How the bytes of a problem file hold its text.
enum class TTextEncoding {
    Cp1251,     // the Cyrillic Windows code page; also every file of plain ASCII
    Utf8,       // UTF-8 without a byte-order mark
    Utf8WithBom // UTF-8 that begins with the byte-order mark
};

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsAscii(std::string_view bytes);

// A byte-order mark means UTF-8; otherwise non-ASCII bytes that are all valid UTF-8 mean
// UTF-8, unless that reading has no Cyrillic letter and the code page 1251 reading has one;
// anything else is code page 1251.
TTextEncoding DetectEncoding(std::string_view bytes);

// The file's bytes as UTF-8 text, without the byte-order mark.
std::string DecodeText(std::string_view bytes, TTextEncoding encoding);

// Code page 1251 to UTF-8; never fails (the one unassigned byte 0x98 becomes U+0098).
std::string DecodeCp1251(std::string_view bytes);

// UTF-8 to code page 1251; nothing when the text holds a character the code page lacks.
std::optional<std::string> EncodeCp1251(std::string_view text);

// Valid UTF-8 as it is; a byte that is not part of a valid sequence is read as code page
// 1251, so that a line in the other encoding keeps its letters.
std::string ToValidUtf8(std::string_view bytes);

} // namespace vorsinta
