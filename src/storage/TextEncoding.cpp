#include "storage/TextEncoding.h"

#include "model/TextRules.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace vorsinta {

namespace {

// An iconv descriptor for the conversions of one text.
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

// The byte that code page 1251 leaves unassigned, and the character it stands for here.
constexpr char UnassignedCp1251Byte = '\x98';
constexpr std::string_view UnassignedCp1251Character = "\xC2\x98";

// A letter of the Cyrillic block, U+0400 to U+04FF, in valid UTF-8: lead bytes 0xD0 to 0xD3.
bool HasCyrillicLetterInUtf8(std::string_view bytes)
{
    for (size_t pos = 0; pos < bytes.size();
         pos += std::max<size_t>(Utf8SequenceLength(bytes, pos), 1)) {
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        if (lead >= 0xD0 && lead <= 0xD3) {
            return true;
        }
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
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TTextEncoding DetectEncoding(std::string_view bytes)
{
    if (bytes.starts_with(Utf8ByteOrderMark)) {
        return TTextEncoding::Utf8WithBom;
    }
    if (IsAscii(bytes) || !IsValidUtf8(bytes)) {
        return TTextEncoding::Cp1251;
    }
    // Short code page 1251 texts can happen to be valid UTF-8 ("В№" reads as "¹"): a problem's
    // texts are Russian, so the reading that has Cyrillic letters is the one meant.
    if (!HasCyrillicLetterInUtf8(bytes) && HasCyrillicLetterInCp1251(bytes)) {
        return TTextEncoding::Cp1251;
    }
    return TTextEncoding::Utf8;
}

std::string DecodeCp1251(std::string_view bytes)
{
    TIconvConverter toUtf8("UTF-8", "CP1251");
    std::string text;
    text.reserve(bytes.size() * 2);
    while (!bytes.empty()) {
        bytes.remove_prefix(toUtf8.Convert(bytes, text));
        if (!bytes.empty()) {
            // Only the unassigned byte stops the converter.
            text += UnassignedCp1251Character;
            bytes.remove_prefix(1);
        }
    }
    return text;
}

std::optional<std::string> EncodeCp1251(std::string_view text)
{
    TIconvConverter toCp1251("CP1251", "UTF-8");
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        text.remove_prefix(toCp1251.Convert(text, bytes));
        if (text.empty()) {
            break;
        }
        if (!text.starts_with(UnassignedCp1251Character)) {
            return std::nullopt;
        }
        bytes += UnassignedCp1251Byte;
        text.remove_prefix(UnassignedCp1251Character.size());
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

std::string DecodeText(std::string_view bytes, TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Utf8WithBom:
        bytes.remove_prefix(std::min(bytes.size(), Utf8ByteOrderMark.size()));
        return ToValidUtf8(bytes);
    case TTextEncoding::Utf8:
        return ToValidUtf8(bytes);
    case TTextEncoding::Cp1251:
        break;
    }
    return IsAscii(bytes) ? std::string(bytes) : DecodeCp1251(bytes);
}

} // namespace vorsinta
