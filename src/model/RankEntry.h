#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorsinta {

// Reads a typed rank as a 32-bit integer: spaces at the start, an optional sign, then decimal
// digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X", up to the end of the text.
// Only the space counts as a blank, and nothing may follow the digits. Empty when the text is
// no number or lies beyond the 32-bit range.
std::optional<int32_t> ReadRankNumber(std::string_view text);

}  // namespace vorsinta
