#include "platform/Errors.h"

namespace vorsinta {

void RaiseGridIndexError()
{
    throw EInvalidGridOperation("Grid index out of range");
}

void RaiseListIndexError(int index)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

void RaiseListCapacityError(int capacity)
{
    throw EListError("List capacity out of bounds (" + std::to_string(capacity) + ")");
}

} // namespace vorsinta
