#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorsinta::testkit {

// A text and the 32-bit integer it reads as, or nothing when it is no number.
struct TIntegerTextCase {
    const char* Name;
    std::string Text;
    std::optional<int32_t> Expected;
};

// The cases of the one integer reading that a stored value and a typed rank share: spaces at
// the start, an optional sign, then decimal digits, or hexadecimal digits after "$", "x", "X",
// "0x" or "0X", and nothing after them, within the 32-bit range.
const std::vector<TIntegerTextCase>& IntegerTextCases();

} // namespace vorsinta::testkit
