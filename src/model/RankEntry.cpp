#include "model/RankEntry.h"

#include "model/Scoring.h"

#include <cstddef>

namespace vorsinta {

namespace {

constexpr int32_t kLowestRank = 1;
constexpr int32_t kHighestRank = 10;
constexpr int64_t kLargestMagnitude = int64_t{1} << 31;  // of a negative 32-bit number

int DigitValue(char c, int base)
{
    int value = base;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

// Removes a hexadecimal marker from the front of text; the base the digits are then read in.
int TakeBaseMarker(std::string_view& text)
{
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        return 16;
    }
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        text.remove_prefix(1);
        return 16;
    }
    return 10;
}

// The magnitude of the digits, or empty when a character is no digit or the number outgrows
// the 32-bit range.
std::optional<int64_t> ReadMagnitude(std::string_view digits, int base)
{
    if (digits.empty()) {
        return std::nullopt;
    }
    int64_t magnitude = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) {
            return std::nullopt;
        }
        magnitude = magnitude * base + digit;
        if (magnitude > kLargestMagnitude) {
            return std::nullopt;
        }
    }
    return magnitude;
}

}  // namespace

std::optional<int32_t> ReadRankNumber(std::string_view text)
{
    const std::size_t firstNonBlank = text.find_first_not_of(' ');
    if (firstNonBlank == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(firstNonBlank);
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const int base = TakeBaseMarker(text);
    const std::optional<int64_t> magnitude = ReadMagnitude(text, base);
    if (!magnitude || (!negative && *magnitude == kLargestMagnitude)) {
        return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -*magnitude : *magnitude);
}

bool ApplyRankEntry(std::string_view text, int32_t& rank)
{
    const std::optional<int32_t> number = ReadRankNumber(text);
    if (!number || *number < kLowestRank || *number > kHighestRank) {
        return false;
    }
    rank = *number;
    return true;
}

}  // namespace vorsinta
