#include "storage/IniText.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>

namespace vorsinta {

namespace {

// The position of the first CR or LF at or after pos, or the text's size.
size_t FindLineBreak(std::string_view text, size_t pos)
{
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    const auto zeroBytes = [](uint64_t word) { return (word - kOnes) & ~word & kHighBits; };
    while (pos + sizeof(uint64_t) <= text.size()) {
        uint64_t word;
        std::memcpy(&word, text.data() + pos, sizeof word);
        const uint64_t found = zeroBytes(word ^ (kOnes * '\n')) | zeroBytes(word ^ (kOnes * '\r'));
        if (found != 0) {
            // The lowest flagged byte is exact; only bytes after a true match can be
            // flagged falsely.
            return pos + static_cast<size_t>(__builtin_ctzll(found)) / 8;
        }
        pos += sizeof word;
    }
    while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r') {
        ++pos;
    }
    return pos;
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
        const size_t close = content.rfind(']');
        if (close != std::string_view::npos && close > start) {
            return {EIniLineKind::Header,
                    TrimIniBlanks(content.substr(start + 1, close - start - 1)),
                    {}};
        }
    }
    const size_t equals = content.find('=', start);
    if (equals == std::string_view::npos) {
        return {EIniLineKind::KeyOnly, TrimIniBlanks(content), {}};
    }
    return {EIniLineKind::Entry, TrimIniBlanks(content.substr(0, equals)),
            TrimIniBlanks(content.substr(equals + 1))};
}

// Outside the section only headers matter, and a header begins with "[": the search jumps
// from one "[" to the next instead of walking every line, and looks closer only at a "["
// that has nothing but blanks before it on its line.
std::optional<size_t> FindIniSectionBody(std::string_view text, std::string_view section)
{
    size_t pos = 0;
    for (;;) {
        const size_t bracket = text.find('[', pos);
        if (bracket == std::string_view::npos) {
            return std::nullopt;
        }
        size_t lineBegin = bracket;
        while (lineBegin > 0 && IsIniBlank(text[lineBegin - 1])) {
            --lineBegin;
        }
        const size_t lineEnd = FindLineBreak(text, bracket);
        if (lineBegin == 0 || text[lineBegin - 1] == '\n' || text[lineBegin - 1] == '\r') {
            const TIniLineParts parts = ParseIniLine(text.substr(lineBegin, lineEnd - lineBegin));
            if (parts.Kind == EIniLineKind::Header && SameIniName(parts.Name, section)) {
                TIniLineCursor cursor(text, lineBegin);
                TIniLine line;
                cursor.Next(line);
                return line.End;
            }
        }
        pos = lineEnd;
    }
}

std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key)
{
    const std::optional<size_t> body = FindIniSectionBody(text, section);
    if (!body) {
        return std::nullopt;
    }
    TIniLineCursor cursor(text, *body);
    TIniLine line;
    while (cursor.Next(line)) {
        const TIniLineParts parts = ParseIniLine(cursor.Content(line));
        if (parts.Kind == EIniLineKind::Header) {
            return std::nullopt; // the first section of that name ended without the key
        }
        if (parts.Kind != EIniLineKind::Blank && SameIniName(parts.Name, key)) {
            if (parts.Kind == EIniLineKind::Entry) {
                return parts.Value;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

namespace {

std::string LowerAsciiName(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower) {
        c = LowerAscii(c);
    }
    return lower;
}

} // namespace

std::vector<std::optional<std::string_view>> FindIniValues(std::string_view text,
                                                           std::string_view section,
                                                           const std::vector<std::string>& keys)
{
    std::vector<std::optional<std::string_view>> values(keys.size());
    const std::optional<size_t> body = FindIniSectionBody(text, section);
    if (!body) {
        return values;
    }
    // The keys still open, by their name in small letters; a key leaves when its first line
    // has been seen, as FindIniValue stops there.
    std::unordered_map<std::string, std::vector<size_t>> open;
    for (size_t k = 0; k < keys.size(); ++k) {
        open[LowerAsciiName(keys[k])].push_back(k);
    }
    TIniLineCursor cursor(text, *body);
    TIniLine line;
    while (!open.empty() && cursor.Next(line)) {
        const TIniLineParts parts = ParseIniLine(cursor.Content(line));
        if (parts.Kind == EIniLineKind::Header) {
            break;
        }
        if (parts.Kind == EIniLineKind::Blank) {
            continue;
        }
        const auto found = open.find(LowerAsciiName(parts.Name));
        if (found == open.end()) {
            continue;
        }
        if (parts.Kind == EIniLineKind::Entry) {
            for (const size_t k : found->second) {
                values[k] = parts.Value;
            }
        }
        open.erase(found);
    }
    return values;
}

} // namespace vorsinta
