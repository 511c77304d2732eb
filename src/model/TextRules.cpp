#include "model/TextRules.h"

namespace vorsinta {

namespace {

bool IsContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The range the second byte of a sequence must lie in; it excludes overlong forms,
// surrogates and code points above U+10FFFF.
struct TSecondByteRange {
    unsigned char Low = 0x80;
    unsigned char High = 0xBF;
};

TSecondByteRange SecondByteRange(unsigned char lead)
{
    switch (lead) {
    case 0xE0:
        return {0xA0, 0xBF};
    case 0xED:
        return {0x80, 0x9F};
    case 0xF0:
        return {0x90, 0xBF};
    case 0xF4:
        return {0x80, 0x8F};
    default:
        return {};
    }
}

std::size_t ExpectedLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 1;
}

// Length of the valid UTF-8 sequence that starts at text[at], or 1 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = ExpectedLength(lead);
    if (length == 1 || at + length > text.size()) {
        return 1;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const TSecondByteRange range = SecondByteRange(lead);
    if (second < range.Low || second > range.High) {
        return 1;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuationByte(static_cast<unsigned char>(text[at + k]))) {
            return 1;
        }
    }
    return length;
}

} // namespace

std::string CutToCharacters(std::string_view text, std::size_t maxChars)
{
    std::size_t at = 0;
    for (std::size_t chars = 0; chars < maxChars && at < text.size(); ++chars) {
        at += SequenceLength(text, at);
    }
    return std::string(text.substr(0, at));
}

std::string TrimControls(std::string_view text)
{
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    while (begin < text.size() && isControl(text[begin])) {
        ++begin;
    }
    std::size_t end = text.size();
    while (end > begin && isControl(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    quoted.append(text).append("\"");
    return quoted;
}

} // namespace vorsinta
