#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorsinta {

// The INI text as pure functions: its lines, what a read of it finds, and the edits a write
// makes to it.
//
// Works on the raw bytes of a file as well as on decoded text: every character that gives
// a line its meaning ("[", "]", "=", blanks, line breaks) is ASCII, and neither UTF-8 nor
// code page 1251 uses those bytes inside another character.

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

enum class TIniLineKind {
    Blank,   // nothing but blanks
    Header,  // "[name]", anything after the last "]" ignored
    Entry,   // "key=value"
    KeyOnly, // a key without "=": reads as missing, but hides later lines of that key
};

struct TIniLineParts {
    TIniLineKind Kind;
    std::string_view Name;  // the section of a header, the key of an entry; trimmed
    std::string_view Value; // everything after the first "=", trimmed
};

TIniLineParts ParseIniLine(std::string_view content);

// Space and tab, the blanks that surround names and values.
bool IsIniBlank(char c);
std::string_view TrimIniBlanks(std::string_view text);

// Section and key names match without regard to the case of ASCII letters.
bool SameIniName(std::string_view left, std::string_view right);

// A section or key name as the file holds it: one line, no surrounding blanks, valid UTF-8.
std::string IniNameOf(std::string_view name);

// The trimmed value of the key in the first section of that name; nothing when the
// section or the key is missing or the key's first line has no "=".
std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key);

// What a text means to every read: for the first section of each name, the first line of each
// key, with its trimmed value (nothing for a key without "="). Made in one pass over the text;
// each read then looks up its section and key.
class TIniSnapshot {
public:
    TIniSnapshot() = default; // a missing file: every read gives its default
    explicit TIniSnapshot(std::string_view utf8Text);

    // The value of the key in the first section of that name, trimmed of blanks, without a
    // pair of enclosing quotes, at most 2047 characters; the default when the section or the
    // key is missing. Names match without regard to the case of ASCII letters.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    // ReadString with an empty default read as an integer; the default for no integer.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;

    // True when the section holds exactly these keys (names as the file holds them) with these
    // values, whatever their order.
    bool SectionHolds(std::string_view section,
                      const std::vector<std::pair<std::string, std::string>>& entries) const;

    // Two texts mean the same when every read gives the same from both, whatever the order
    // of their sections and keys, their spacing, comments or later sections of a name.
    bool operator==(const TIniSnapshot&) const = default;

private:
    // Keys and sections by their names in lower-case ASCII.
    using TSection = std::map<std::string, std::optional<std::string>>;
    std::map<std::string, TSection> FSections;
};

// The lines of the first section of that name, from the line after its header up to the next
// header, as the text holds them (blank lines and comments included); nothing when no section
// has that name.
std::optional<std::string_view> FindIniSectionBody(std::string_view text, std::string_view section);

// The edits, each touching only the lines it must, so that a file edited by hand keeps its
// blank lines, comments and spacing. Section and key names are taken as given: the caller
// trims them.

// Sets the value of the key in the first section of that name: the key's first line gets
// the new value in its place, a missing key goes after the last non-blank line of its
// section, a missing section goes to the end. Line breaks in the value become blanks.
std::string SetIniEntry(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

// Removes every section of that name, its header and all lines up to the next header.
// The text comes back unchanged when there is no such section.
std::string EraseIniSection(std::string_view text, std::string_view section);

// Replaces the lines of the first section of that name by body, keeping its header and its
// place; a missing section goes to the end. A body that does not end with a line break gets
// one of the text's when more lines follow it.
std::string SetIniSectionBody(std::string_view text, std::string_view section,
                              std::string_view body);

// EraseIniSection followed by SetIniEntry of each entry in turn (keys all different), in one
// pass: the section, when it has entries, stands at the end.
std::string ReplaceIniSection(std::string_view text, std::string_view section,
                              const std::vector<std::pair<std::string, std::string>>& entries);

// The text with each CR LF, CR and LF replaced by one blank, so that a written name or
// value always stays on its own line.
std::string FlattenLineBreaks(std::string_view text);

} // namespace vorsinta
