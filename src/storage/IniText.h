#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorsinta {

// The lines of an INI text and what each line is.
//
// Works on the raw bytes of a file as well as on decoded text: every character that gives
// a line its meaning ("[", "]", "=", blanks, line breaks) is ASCII, and neither UTF-8 nor
// code page 1251 uses those bytes inside another character. Nothing here allocates.

// Where one line lies in its text.
struct TIniLine {
    size_t Begin;      // the first byte of the line
    size_t ContentEnd; // its line break, or the end of the text
    size_t End;        // the first byte of the next line

    bool HasLineBreak() const { return ContentEnd != End; }
};

// Walks the lines of a text; CR LF, LF and CR alone each end a line.
class TIniLineCursor {
public:
    explicit TIniLineCursor(std::string_view text, size_t start = 0) : FText(text), FPosition(start)
    {
    }

    // The next line, or false at the end of the text.
    bool Next(TIniLine& line);

    std::string_view Content(const TIniLine& line) const
    {
        return FText.substr(line.Begin, line.ContentEnd - line.Begin);
    }

private:
    std::string_view FText;
    size_t FPosition;
};

enum class EIniLineKind {
    Blank,   // nothing but blanks
    Header,  // "[name]", anything after the last "]" ignored
    Entry,   // "key=value"
    KeyOnly, // a key without "=": reads as missing, but hides later lines of that key
};

struct TIniLineParts {
    EIniLineKind Kind;
    std::string_view Name;  // the section of a header, the key of an entry; trimmed
    std::string_view Value; // everything after the first "=", trimmed
};

TIniLineParts ParseIniLine(std::string_view content);

// Space and tab, the blanks that surround names and values.
bool IsIniBlank(char c);
std::string_view TrimIniBlanks(std::string_view text);

// Section and key names match without regard to the case of ASCII letters.
bool SameIniName(std::string_view left, std::string_view right);

// Where the line after the first header of that name begins; nothing when no header has it.
std::optional<size_t> FindIniSectionBody(std::string_view text, std::string_view section);

// The trimmed value of the key in the first section of that name; nothing when the
// section or the key is missing or the key's first line has no "=".
std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key);

// FindIniValue in the section whose body begins at body (as FindIniSectionBody found it).
std::optional<std::string_view> FindIniValueInBody(std::string_view text, size_t body,
                                                   std::string_view key);

// Every section header of the text, the first of each name only, with where its body begins.
std::vector<std::pair<std::string, size_t>> FindIniSectionBodies(std::string_view text);

} // namespace vorsinta
