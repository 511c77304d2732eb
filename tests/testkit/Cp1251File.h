#pragma once

#include <string>
#include <string_view>

namespace vorsinta::testkit {

// The bytes of a file as the program keeps its problems: text, written in UTF-8 with plain
// line feeds, in code page 1251 with every line feed made CR LF. Throws std::invalid_argument
// when text holds a character that code page 1251 lacks.
std::string Cp1251FileBytes(std::string_view text);

} // namespace vorsinta::testkit
