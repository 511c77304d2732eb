// The rank-entry rule: a typed text becomes a rank when it is a whole number from 1 to 10.
#include "model/Scoring.h"
#include "storage/IniNumber.h"

#include <optional>

namespace vorsinta {

namespace {

constexpr int32_t kLowestRank = 1;
constexpr int32_t kHighestRank = 10;

}  // namespace

// A typed rank is read by the same rule as an integer stored in the problem file.
bool ApplyRankEntry(std::string_view text, int32_t& rank)
{
    const std::optional<int32_t> number = ParseIniInteger(text);
    if (!number || *number < kLowestRank || *number > kHighestRank) {
        return false;
    }
    rank = *number;
    return true;
}

}  // namespace vorsinta
