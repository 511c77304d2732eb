#pragma once

#include "model/TObject.h"
#include "model/TextRules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorsinta {

// One row of the evaluation matrix: a criterion, its importance rank and the rank of every
// alternative under it. Ranks run from 1 (most important, best) to 10.
class TSolElem : public TObject {
public:
    static constexpr std::size_t MaxNameLength = MostNameCharacters;
    static constexpr std::size_t MaxAlternatives = 10;

    // Every rank starts at 1; a longer name keeps its first 255 characters.
    explicit TSolElem(std::string_view NewName);

    std::string Name; // UTF-8
    int32_t IndexQ = 1;
    std::array<int32_t, MaxAlternatives> IndexA; // IndexA[j]: rank of alternative j
};

// The slots of IndexA that hold ranks for a number of alternatives: none for a number below 0,
// at most MaxAlternatives.
std::size_t UsedSlots(int alternatives);

} // namespace vorsinta
