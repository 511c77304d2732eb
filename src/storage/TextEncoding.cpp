#include "storage/TextEncoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace vorsinta {

namespace {

// One iconv descriptor, opened once per thread: opening costs far more than a short value.
class TIconvConverter {
public:
    TIconvConverter(const char* to, const char* from) : FDescriptor(iconv_open(to, from))
    {
        if (FDescriptor == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("No text converter from ") + from + " to " + to);
        }
    }
    ~TIconvConverter() { iconv_close(FDescriptor); }
    TIconvConverter(const TIconvConverter&) = delete;
    TIconvConverter& operator=(const TIconvConverter&) = delete;

    // Converts as much as it can; returns how many input bytes it took. Stops at a byte it
    // cannot convert (the caller decides what to do with it) or at the end of the input.
    size_t Convert(std::string_view input, std::string& output)
    {
        iconv(FDescriptor, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        while (inLeft > 0) {
            const size_t oldSize = output.size();
            // Code page 1251 needs at most three UTF-8 bytes a character, and never more
            // bytes than UTF-8 the other way.
            output.resize(oldSize + 3 * inLeft);
            char* out = output.data() + oldSize;
            size_t outLeft = 3 * inLeft;
            const size_t result = iconv(FDescriptor, &in, &inLeft, &out, &outLeft);
            output.resize(output.size() - outLeft);
            if (result == static_cast<size_t>(-1) && errno != E2BIG) {
                break;
            }
        }
        return input.size() - inLeft;
    }

private:
    iconv_t FDescriptor;
};

TIconvConverter& Cp1251ToUtf8()
{
    thread_local TIconvConverter converter("UTF-8", "CP1251");
    return converter;
}

TIconvConverter& Utf8ToCp1251()
{
    thread_local TIconvConverter converter("CP1251", "UTF-8");
    return converter;
}

// The byte that code page 1251 leaves unassigned, and the character it stands for here.
constexpr char kUnassignedCp1251Byte = '\x98';
constexpr std::string_view kUnassignedCp1251Character = "\xC2\x98";

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at pos, or 0 when the bytes there are not one.
size_t Utf8SequenceLength(std::string_view bytes, size_t pos)
{
    const auto at = [&](size_t i) -> unsigned char {
        return pos + i < bytes.size() ? static_cast<unsigned char>(bytes[pos + i]) : 0;
    };
    const unsigned char lead = at(0);
    if (lead < 0x80) {
        return 1;
    }
    // The allowed range of the second byte excludes overlong forms, surrogates and code
    // points above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at(1) < low || at(1) > high) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (!IsContinuation(at(i))) {
            return 0;
        }
    }
    return length;
}

// The first position at or after pos that holds a byte of 0x80 or above.
size_t SkipAscii(std::string_view bytes, size_t pos)
{
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    while (pos + sizeof(uint64_t) <= bytes.size()) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + pos, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
        pos += sizeof word;
    }
    while (pos < bytes.size() && static_cast<unsigned char>(bytes[pos]) < 0x80) {
        ++pos;
    }
    return pos;
}

// A letter of the Cyrillic block, U+0400 to U+04FF, in valid UTF-8: lead bytes 0xD0 to 0xD3.
bool HasCyrillicLetterInUtf8(std::string_view bytes)
{
    for (size_t pos = SkipAscii(bytes, 0); pos < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        if (lead >= 0xD0 && lead <= 0xD3) {
            return true;
        }
        pos = SkipAscii(bytes, pos + Utf8SequenceLength(bytes, pos));
    }
    return false;
}

// A Russian letter in code page 1251: А to я at 0xC0 to 0xFF, Ё at 0xA8 and ё at 0xB8.
bool HasCyrillicLetterInCp1251(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
    });
}

} // namespace

bool IsAscii(std::string_view bytes)
{
    return SkipAscii(bytes, 0) == bytes.size();
}

bool IsValidUtf8(std::string_view bytes)
{
    size_t pos = SkipAscii(bytes, 0);
    while (pos < bytes.size()) {
        const size_t length = Utf8SequenceLength(bytes, pos);
        if (length == 0) {
            return false;
        }
        pos = SkipAscii(bytes, pos + length);
    }
    return true;
}

ETextEncoding DetectEncoding(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        return ETextEncoding::Utf8WithBom;
    }
    if (IsAscii(bytes) || !IsValidUtf8(bytes)) {
        return ETextEncoding::Cp1251;
    }
    // Short code page 1251 texts can happen to be valid UTF-8 ("В№" reads as "¹"): a problem's
    // texts are Russian, so the reading that has Cyrillic letters is the one meant.
    if (!HasCyrillicLetterInUtf8(bytes) && HasCyrillicLetterInCp1251(bytes)) {
        return ETextEncoding::Cp1251;
    }
    return ETextEncoding::Utf8;
}

std::string DecodeCp1251(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    while (!bytes.empty()) {
        bytes.remove_prefix(Cp1251ToUtf8().Convert(bytes, text));
        if (!bytes.empty()) {
            // Only the unassigned byte stops the converter.
            text += kUnassignedCp1251Character;
            bytes.remove_prefix(1);
        }
    }
    return text;
}

std::optional<std::string> EncodeCp1251(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        text.remove_prefix(Utf8ToCp1251().Convert(text, bytes));
        if (text.empty()) {
            break;
        }
        if (!text.starts_with(kUnassignedCp1251Character)) {
            return std::nullopt;
        }
        bytes += kUnassignedCp1251Byte;
        text.remove_prefix(kUnassignedCp1251Character.size());
    }
    return bytes;
}

std::string ToValidUtf8(std::string_view bytes)
{
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string text;
    text.reserve(bytes.size() * 2);
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t validEnd = [&] {
            size_t end = pos;
            size_t length;
            while (end < bytes.size() && (length = Utf8SequenceLength(bytes, end)) != 0) {
                end += length;
            }
            return end;
        }();
        text.append(bytes.substr(pos, validEnd - pos));
        size_t invalidEnd = validEnd;
        while (invalidEnd < bytes.size() && Utf8SequenceLength(bytes, invalidEnd) == 0) {
            ++invalidEnd;
        }
        text += DecodeCp1251(bytes.substr(validEnd, invalidEnd - validEnd));
        pos = invalidEnd;
    }
    return text;
}

std::string DecodeText(std::string_view bytes, ETextEncoding encoding)
{
    switch (encoding) {
    case ETextEncoding::Utf8WithBom:
        bytes.remove_prefix(std::min(bytes.size(), kUtf8ByteOrderMark.size()));
        return ToValidUtf8(bytes);
    case ETextEncoding::Utf8:
        return ToValidUtf8(bytes);
    case ETextEncoding::Cp1251:
        break;
    }
    return IsAscii(bytes) ? std::string(bytes) : DecodeCp1251(bytes);
}

} // namespace vorsinta
