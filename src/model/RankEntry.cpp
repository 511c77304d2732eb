#include "model/RankEntry.h"

#include "model/IntegerText.h"

#include <optional>

namespace vorsinta {

// A typed rank is read by the same rule as an integer stored in the problem file.
bool ApplyRankEntry(std::string_view text, int32_t& rank)
{
    const std::optional<int32_t> number = ParseInteger(text);
    if (!number || *number < LowestRank || *number > HighestRank) {
        return false;
    }
    rank = *number;
    return true;
}

} // namespace vorsinta
