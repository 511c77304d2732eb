#include "model/TSolElem.h"

#include "model/TextRules.h"

namespace vorsinta {

TSolElem::TSolElem(std::string_view NewName) : Name(CutToCharacters(NewName, MaxNameLength))
{
    IndexA.fill(1);
}

} // namespace vorsinta
