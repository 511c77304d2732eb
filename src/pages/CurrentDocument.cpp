/*
 * Hands out the open problem by reference and throws when CurrentProblem is empty.
 */
#include "pages/CurrentDocument.h"

#include "storage/ComUnit.h"

#include <stdexcept>

namespace vorsinta {

TIniDocument& CurrentDocument()
{
    if (!CurrentProblem)
        throw std::logic_error("no current problem is open");
    return *CurrentProblem;
}

} // namespace vorsinta
