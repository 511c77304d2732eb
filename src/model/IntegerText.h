#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorsinta {

// Reads a stored value or a typed rank as a 32-bit signed integer: spaces at the start, an optional
// sign, then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X", and nothing
// after the digits. Empty when the text is no such number or lies beyond the 32-bit range.
std::optional<int32_t> ParseInteger(std::string_view text);

} // namespace vorsinta
