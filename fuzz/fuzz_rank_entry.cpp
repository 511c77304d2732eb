// Feeds arbitrary typed texts to the rank-entry rule.
//
// Beyond "never crashes", it checks what must hold for any text: a number that was read
// reads back the same from its own decimal form, and the rule refuses a text that ends in
// a blank, whatever comes before; and a typed rank is read exactly as a stored integer is.
#include "model/RankEntry.h"
#include "storage/IniNumber.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto number = vorsinta::ReadRankNumber(text);
    if (number != vorsinta::ParseIniInteger(text)) {
        std::abort();
    }
    if (number) {
        if (vorsinta::ReadRankNumber(std::to_string(*number)) != number) {
            std::abort();
        }
        if (!text.empty() && text.back() == ' ') {
            std::abort();
        }
    }
    if (vorsinta::ReadRankNumber(std::string(text) + " ")) {
        std::abort();
    }
    return 0;
}
