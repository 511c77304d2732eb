/*
 * Splits an INI text into lines, classifies each and finds sections and values by scanning
 * forward. TIniLineCursor yields lines as offsets, ParseIniLine tells what a line holds, and the
 * searches combine the two with SameIniName. The first section of a name and the first line of a
 * key decide; later duplicates are passed over. Values come back as views into the caller's text,
 * which must outlive them.
 */
#include "storage/IniText.h"

#include <algorithm>

namespace vorsinta {

namespace {

// The position of the first CR or LF at or after pos, or the text's size.
size_t FindLineBreak(std::string_view text, size_t pos)
{
    return std::min(text.find_first_of("\r\n", pos), text.size());
}

size_t SkipBlanks(std::string_view text, size_t pos)
{
    while (pos < text.size() && IsIniBlank(text[pos])) {
        ++pos;
    }
    return pos;
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// Consecutive lines cover the text without gaps, as each starts at the End of the one before. For
// "a\r\nb" the first line has Begin 0, ContentEnd 1 and End 3, the second 3, 4 and 4. A text that
// ends in a break yields no empty line after it.
bool TIniLineCursor::Next(TIniLine& line)
{
    if (FPosition >= FText.size()) {
        return false;
    }
    line.Begin = FPosition;
    line.ContentEnd = FindLineBreak(FText, FPosition);
    line.End = line.ContentEnd;
    if (line.End < FText.size()) {
        const bool crLf =
            FText[line.End] == '\r' && line.End + 1 < FText.size() && FText[line.End + 1] == '\n';
        line.End += crLf ? 2 : 1;
    }
    FPosition = line.End;
    return true;
}

bool IsIniBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimIniBlanks(std::string_view text)
{
    size_t begin = SkipBlanks(text, 0);
    size_t end = text.size();
    while (end > begin && IsIniBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

bool SameIniName(std::string_view left, std::string_view right)
{
    if (left.size() != right.size()) {
        return false;
    }
    for (size_t i = 0; i < left.size(); ++i) {
        // Bytes outside the ASCII letters must match exactly.
        if (left[i] != right[i] && LowerAscii(left[i]) != LowerAscii(right[i])) {
            return false;
        }
    }
    return true;
}

TIniLineParts ParseIniLine(std::string_view content)
{
    const size_t start = SkipBlanks(content, 0);
    if (start == content.size()) {
        return {EIniLineKind::Blank, {}, {}};
    }
    if (content[start] == '[') {
        // The last bracket closes the header, so "[a]b]" names "a]b", and text after it is
        // ignored. Without a closing bracket the line falls through: "[a=1" is an entry with the
        // key "[a".
        const size_t close = content.rfind(']');
        if (close != std::string_view::npos && close > start) {
            return {EIniLineKind::Header,
                    TrimIniBlanks(content.substr(start + 1, close - start - 1)),
                    {}};
        }
    }
    // The first "=" splits the line, so "a=b=c" gives "a" the value "b=c". No comment sign is
    // known here: "; x=1" is an entry named "; x".
    const size_t equals = content.find('=', start);
    if (equals == std::string_view::npos) {
        return {EIniLineKind::KeyOnly, TrimIniBlanks(content), {}};
    }
    return {EIniLineKind::Entry, TrimIniBlanks(content.substr(0, equals)),
            TrimIniBlanks(content.substr(equals + 1))};
}

std::optional<size_t> FindIniSectionBody(std::string_view text, std::string_view section)
{
    TIniLineCursor cursor(text);
    TIniLine line;
    while (cursor.Next(line)) {
        const TIniLineParts parts = ParseIniLine(cursor.Content(line));
        if (parts.Kind == EIniLineKind::Header && SameIniName(parts.Name, section)) {
            return line.End;
        }
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, size_t>> FindIniSectionBodies(std::string_view text)
{
    std::vector<std::pair<std::string, size_t>> bodies;
    TIniLineCursor cursor(text);
    TIniLine line;
    while (cursor.Next(line)) {
        const TIniLineParts parts = ParseIniLine(cursor.Content(line));
        if (parts.Kind != EIniLineKind::Header) {
            continue;
        }
        // Keeping only the first header of a name makes the index agree with FindIniSectionBody.
        const bool known = std::any_of(bodies.begin(), bodies.end(), [&](const auto& body) {
            return SameIniName(body.first, parts.Name);
        });
        if (!known) {
            bodies.emplace_back(parts.Name, line.End);
        }
    }
    return bodies;
}

std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key)
{
    const std::optional<size_t> body = FindIniSectionBody(text, section);
    if (!body) {
        return std::nullopt;
    }
    return FindIniValueInBody(text, *body, key);
}

std::optional<std::string_view> FindIniValueInBody(std::string_view text, size_t body,
                                                   std::string_view key)
{
    TIniLineCursor cursor(text, body);
    TIniLine line;
    while (cursor.Next(line)) {
        const TIniLineParts parts = ParseIniLine(cursor.Content(line));
        if (parts.Kind == EIniLineKind::Header) {
            return std::nullopt; // the first section of that name ended without the key
        }
        // A blank line has an empty name and would otherwise match an empty key. A key without "="
        // ends the search too: after a line "k", a later "k=1" is not read.
        if (parts.Kind != EIniLineKind::Blank && SameIniName(parts.Name, key)) {
            if (parts.Kind == EIniLineKind::Entry) {
                return parts.Value;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace vorsinta
