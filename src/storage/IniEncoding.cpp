#include "storage/IniEncoding.h"

namespace vorsinta {

TTextEncoding EncodingOfFile(const TFileState& file)
{
    return file.Exists ? DetectEncoding(file.Bytes) : TTextEncoding::Cp1251;
}

std::string EditableText(std::string_view bytes, TTextEncoding encoding)
{
    if (encoding != TTextEncoding::Utf8WithBom) {
        return std::string(bytes);
    }
    bytes.remove_prefix(Utf8ByteOrderMark.size());
    return ToValidUtf8(bytes);
}

std::string DecodedText(std::string_view text, TTextEncoding encoding)
{
    // An editable text has no byte-order mark to skip: both kinds of UTF-8 decode alike.
    return DecodeText(text, encoding == TTextEncoding::Cp1251 ? encoding : TTextEncoding::Utf8);
}

std::optional<std::string> InEncoding(std::string_view utf8, TTextEncoding encoding)
{
    if (encoding != TTextEncoding::Cp1251 || IsAscii(utf8)) {
        return std::string(utf8);
    }
    return EncodeCp1251(utf8);
}

std::string FileBytes(std::string_view text, TTextEncoding encoding)
{
    std::string bytes;
    if (encoding == TTextEncoding::Cp1251) {
        // Code page 1251 bytes that would read back as UTF-8 are written as UTF-8.
        if (DetectEncoding(text) != TTextEncoding::Cp1251) {
            return bytes.append(Utf8ByteOrderMark).append(DecodeCp1251(text));
        }
        return std::string(text);
    }
    if (encoding == TTextEncoding::Utf8WithBom) {
        bytes.append(Utf8ByteOrderMark);
    }
    return bytes.append(text);
}

} // namespace vorsinta
