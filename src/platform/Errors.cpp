/*
 * Throws the grid's range error, giving its callers one text.
 */
#include "platform/Errors.h"

namespace vorsinta {

void RaiseGridIndexError()
{
    throw EInvalidGridOperation("Grid index out of range");
}

} // namespace vorsinta
