/*
 * Builds matrix rows and turns a count of alternatives into an index limit.
 */
#include "model/TSolElem.h"

#include "model/TextRules.h"

#include <algorithm>

namespace vorsinta {

TSolElem::TSolElem(std::string_view NewName) : Name(CutToCharacters(NewName, MaxNameLength))
{
    // IndexA has no initializer, so its ranks are indeterminate until filled.
    IndexA.fill(1);
}

std::size_t UsedSlots(int alternatives)
{
    return static_cast<std::size_t>(
        std::clamp(alternatives, 0, static_cast<int>(TSolElem::MaxAlternatives)));
}

} // namespace vorsinta
