/*
 * Checks UTF-8 and cuts, counts and trims text. Utf8SequenceLength judges one sequence at a time:
 * IsValidUtf8 stops at its 0, while CharacterLength turns that 0 into 1, so cutting and counting
 * by characters always move forward, even through malformed text. CutToBytes and TrimControls look
 * at single bytes and do not validate.
 */
#include "model/TextRules.h"

#include <algorithm>

namespace vorsinta {

namespace {

bool IsContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The bytes a sequence that begins with lead has; 0 for a byte that begins none.
std::size_t ExpectedLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out: a two-byte form begun by them could only encode a value below
    // 0x80, which fits in one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// The range the second byte of a sequence must lie in; it excludes overlong forms,
// surrogates and code points above U+10FFFF.
struct TSecondByteRange {
    unsigned char Low = 0x80;
    unsigned char High = 0xBF;
};

TSecondByteRange SecondByteRange(unsigned char lead)
{
    // For example, 0xE0 followed by 0x80 to 0x9F would encode a value below 0x800, which fits in
    // two bytes, and 0xED followed by 0xA0 or more would encode a surrogate from U+D800 on.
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

} // namespace

// The position must lie inside the text, because text[at] is read before any check of the size.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = ExpectedLength(lead);
    // Must precede the reads below: it ensures that all the bytes the lead byte promises are
    // there.
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    if (length == 1) {
        return 1;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const TSecondByteRange range = SecondByteRange(lead);
    if (second < range.Low || second > range.High) {
        return 0;
    }
    // Only the second byte has a range that depends on the lead byte; the later ones need just the
    // continuation form.
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuationByte(static_cast<unsigned char>(text[at + k]))) {
            return 0;
        }
    }
    return length;
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

namespace {

// The bytes of the character at text[at]: a byte that starts no valid sequence is one.
std::size_t CharacterLength(std::string_view text, std::size_t at)
{
    return std::max<std::size_t>(Utf8SequenceLength(text, at), 1);
}

} // namespace

std::string CutToCharacters(std::string_view text, std::size_t maxChars)
{
    std::size_t at = 0;
    for (std::size_t chars = 0; chars < maxChars && at < text.size(); ++chars) {
        at += CharacterLength(text, at);
    }
    return std::string(text.substr(0, at));
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at)) {
        ++count;
    }
    return count;
}

std::string CutToBytes(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return std::string(text);
    }
    std::size_t end = maxBytes;
    // Looks at the first byte to be dropped, which exists because the text is longer than
    // maxBytes. For "aя" (61 D1 8F) cut to 2 bytes, text[2] is a continuation byte, so end moves
    // back to 1 and "a" remains.
    while (end > 0 && IsContinuationByte(static_cast<unsigned char>(text[end]))) {
        --end;
    }
    return std::string(text.substr(0, end));
}

std::string TrimControls(std::string_view text)
{
    // Without the cast, where char is signed, bytes from 0x80 up would be negative, pass as
    // controls and be trimmed off Cyrillic text.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    while (begin < text.size() && isControl(text[begin])) {
        ++begin;
    }
    std::size_t end = text.size();
    // Stopping at begin makes a text of nothing but controls come out empty.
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

std::string InGuillemets(std::string_view name)
{
    return "«" + std::string(name) + "»";
}

} // namespace vorsinta
