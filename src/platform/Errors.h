#pragma once

#include <stdexcept>

namespace vorsinta {

// Raised by a string grid for a cell, row or column outside it: "Grid index out of range".
class EInvalidGridOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The grid's range error with its fixed message.
[[noreturn]] void RaiseGridIndexError();

} // namespace vorsinta
