// Feeds arbitrary typed texts to the rank-entry rule.
//
// Beyond "never crashes", it checks what must hold for any text: a refused text leaves the
// rank as it was, a taken one gives a rank from 1 to 10 that its own decimal form gives too,
// and a text that ends in a blank is never taken, whatever comes before.
#include "model/RankEntry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr int32_t Untouched = -77;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int32_t rank = Untouched;
    if (vorsinta::ApplyRankEntry(text, rank)) {
        if (rank < 1 || rank > 10) {
            std::abort();
        }
        int32_t again = Untouched;
        if (!vorsinta::ApplyRankEntry(std::to_string(rank), again) || again != rank) {
            std::abort();
        }
        if (!text.empty() && text.back() == ' ') {
            std::abort();
        }
    } else if (rank != Untouched) {
        std::abort();
    }
    int32_t withBlank = Untouched;
    if (vorsinta::ApplyRankEntry(std::string(text) + " ", withBlank)) {
        std::abort();
    }
    return 0;
}
