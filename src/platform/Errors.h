#pragma once

#include <stdexcept>
#include <string>

namespace vorsinta {

// Raised by a string grid for a cell, row or column outside it: "Grid index out of range".
class EInvalidGridOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised by an item list for a bad index or capacity, with the list's own message
// ("List index out of bounds (%d)", "List capacity out of bounds (%d)").
class EListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The grid's range error with its fixed message.
[[noreturn]] void RaiseGridIndexError();

// The list's index error for index.
[[noreturn]] void RaiseListIndexError(int index);

// The list's capacity error for the capacity asked.
[[noreturn]] void RaiseListCapacityError(int capacity);

}  // namespace vorsinta
