/*
 * Turns test text into file bytes in two passes, line ends first and then the encoding.
 */
#include "testkit/Cp1251File.h"

#include "storage/TextEncoding.h"

#include <optional>
#include <stdexcept>

namespace vorsinta::testkit {

std::string Cp1251FileBytes(std::string_view text)
{
    std::string withCRLF;
    for (const char c : text) {
        // A CR already in the text is kept, so CR LF comes out as CR CR LF.
        if (c == '\n') {
            withCRLF += '\r';
        }
        withCRLF += c;
    }
    const std::optional<std::string> bytes = EncodeCp1251(withCRLF);
    if (!bytes) {
        throw std::invalid_argument("the text does not fit code page 1251: " + std::string(text));
    }
    return *bytes;
}

} // namespace vorsinta::testkit
