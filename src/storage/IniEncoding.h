#pragma once

#include "storage/AtomicFile.h"
#include "storage/TextEncoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorsinta {

// Which encoding the INI document keeps a file's text in, and when the file becomes UTF-8.
//
// A file keeps the encoding it has (code page 1251 for a new file), and its text is edited in
// the file's own bytes without a byte-order mark, so that a write converts nothing but its own
// names and value. A file in code page 1251 becomes UTF-8 with its byte-order mark when a write
// holds a character the code page lacks, or when its bytes would be read back as UTF-8.

// The encoding of the file as it was found; code page 1251 for a missing file.
TTextEncoding EncodingOfFile(const TFileState& file);

// The file's bytes as the text that writes edit: without the byte-order mark; stray bytes of
// another encoding in a marked file become the UTF-8 that a read sees.
std::string EditableText(std::string_view bytes, TTextEncoding encoding);

// An editable text as a read sees it, in UTF-8.
std::string DecodedText(std::string_view text, TTextEncoding encoding);

// A name or value (UTF-8) in the bytes of a text of that encoding; nothing when code page
// 1251 cannot hold it.
std::optional<std::string> InEncoding(std::string_view utf8, TTextEncoding encoding);

// The bytes a file of that encoding and editable text is written with.
std::string FileBytes(std::string_view text, TTextEncoding encoding);

} // namespace vorsinta
