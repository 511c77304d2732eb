/*
 * Strips leading spaces, one sign and one base marker, in that order, then gathers the remaining
 * digits in 64 bits, where the 32-bit range can be checked without overflow.
 */
#include "model/IntegerText.h"

namespace vorsinta {

namespace {

constexpr int64_t NegativeLimit = int64_t{1} << 31; // the magnitude of INT32_MIN

// Letters give 10 to 15 even in decimal text; the caller refuses them by comparing with the base.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 99; // no digit in any base
}

int TakeBase(std::string_view& text)
{
    for (const std::string_view marker : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(marker)) {
            text.remove_prefix(marker.size());
            return 16;
        }
    }
    return 10;
}

} // namespace

std::optional<int32_t> ParseInteger(std::string_view text)
{
    while (text.starts_with(' ')) {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const int base = TakeBase(text);
    // A lone "-" or "0x" ends here; the loop below would leave it as 0.
    if (text.empty()) {
        return std::nullopt;
    }
    int64_t magnitude = 0;
    for (const char c : text) {
        const int digit = DigitValue(c);
        if (digit >= base) {
            return std::nullopt;
        }
        magnitude = magnitude * base + digit;
        if (magnitude > NegativeLimit) {
            return std::nullopt; // stops long texts before they overflow
        }
    }
    // The magnitude 2147483648 fits only with a minus: "-0x80000000" is taken, "0x80000000"
    // refused.
    if (!negative && magnitude == NegativeLimit) {
        return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

} // namespace vorsinta
