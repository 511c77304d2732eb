#pragma once

#include <cstdint>
#include <string_view>

namespace vorsinta {

// The ranks of the evaluation matrix: 1 is the most important criterion, the best alternative.
inline constexpr int32_t LowestRank = 1;
inline constexpr int32_t HighestRank = 10;

// Takes a typed rank into rank when the text is an integer from 1 to 10; otherwise rank keeps
// its value. True when the text was taken.
bool ApplyRankEntry(std::string_view text, int32_t& rank);

} // namespace vorsinta
