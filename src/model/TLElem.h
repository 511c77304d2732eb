#pragma once

#include "model/TObject.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vorsinta {

// One item of a list page: a problem, template, alternative or criterion with its 0-based number.
class TLElem : public TObject {
public:
    TLElem(int32_t NewN, std::string_view NewName) : N(NewN), Name(NewName) {}

    int32_t N;        // shown as N + 1 in the number column
    std::string Name; // UTF-8
};

} // namespace vorsinta
