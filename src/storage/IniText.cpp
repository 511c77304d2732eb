#include "storage/IniText.h"

#include "model/IntegerText.h"
#include "model/TextRules.h"
#include "storage/TextEncoding.h"

#include <algorithm>

namespace vorsinta {

namespace {

constexpr size_t LongestValue = 2047; // characters that a read returns at most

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

// The name as the snapshot files it: names that SameIniName matches give the same text.
std::string NameKey(std::string_view name)
{
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), LowerAscii);
    return key;
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

// The value as a read gives it: without a pair of enclosing quotes, at most 2047 characters.
std::string TidyValue(std::string_view value)
{
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return CutToCharacters(value, LongestValue);
}

// Where the line after the first header of that name begins; nothing when no header has it.
std::optional<size_t> FindSectionBody(std::string_view text, std::string_view section)
{
    TIniLineCursor cursor(text);
    TIniLine line;
    while (cursor.Next(line)) {
        const TIniLineParts parts = ParseIniLine(cursor.Content(line));
        if (parts.Kind == TIniLineKind::Header && SameIniName(parts.Name, section)) {
            return line.End;
        }
    }
    return std::nullopt;
}

// New lines follow the file: LF when it uses LF throughout, CR LF otherwise.
std::string_view LineBreakOf(std::string_view text)
{
    const bool usesLf = text.find('\n') != std::string_view::npos;
    const bool usesCr = text.find('\r') != std::string_view::npos;
    return usesLf && !usesCr ? "\n" : "\r\n";
}

void EndWithLineBreak(std::string& text, std::string_view lineBreak)
{
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') {
        text += lineBreak;
    }
}

// The entry's line with a new value: everything up to the value stays as the file has it.
std::string ReplaceValue(std::string_view content, std::string_view value)
{
    const size_t equals = content.find('=');
    if (equals == std::string_view::npos) {
        // A key without "=": the value follows the key itself.
        size_t keyEnd = content.size();
        while (keyEnd > 0 && IsIniBlank(content[keyEnd - 1])) {
            --keyEnd;
        }
        return std::string(content.substr(0, keyEnd)) + "=" + std::string(value);
    }
    size_t valueStart = equals + 1;
    while (valueStart < content.size() && IsIniBlank(content[valueStart])) {
        ++valueStart;
    }
    return std::string(content.substr(0, valueStart)) + std::string(value);
}

// Where the first section of a name lies, and what it holds of one key.
struct TSectionPlace {
    size_t AppendAt;                 // just after the section's last non-blank line
    bool AppendNeedsLineBreak;       // that line is the text's last and has no break
    std::optional<TIniLine> KeyLine; // the key's first line in the section
};

std::optional<TSectionPlace> FindSectionPlace(std::string_view text, std::string_view section,
                                              std::string_view key)
{
    const std::optional<size_t> body = FindSectionBody(text, section);
    if (!body) {
        return std::nullopt;
    }
    const bool headerEndsWithBreak =
        *body > 0 && (text[*body - 1] == '\n' || text[*body - 1] == '\r');
    TSectionPlace place{*body, !headerEndsWithBreak, std::nullopt};
    TIniLineCursor cursor(text, *body);
    TIniLine line;
    while (cursor.Next(line)) {
        const TIniLineParts parts = ParseIniLine(cursor.Content(line));
        if (parts.Kind == TIniLineKind::Header) {
            break; // the first section of the name has ended
        }
        if (parts.Kind == TIniLineKind::Blank) {
            continue;
        }
        place.AppendAt = line.End;
        place.AppendNeedsLineBreak = !line.HasLineBreak();
        if (!place.KeyLine && SameIniName(parts.Name, key)) {
            place.KeyLine = line;
        }
    }
    return place;
}

// Where the lines of the first section of a name lie: from the line after its header to the
// next header or the end of the text.
struct TSectionSpan {
    size_t Begin;
    size_t End;
};

std::optional<TSectionSpan> FindSectionSpan(std::string_view text, std::string_view section)
{
    const std::optional<size_t> body = FindSectionBody(text, section);
    if (!body) {
        return std::nullopt;
    }
    TIniLineCursor cursor(text, *body);
    TIniLine line;
    while (cursor.Next(line)) {
        if (ParseIniLine(cursor.Content(line)).Kind == TIniLineKind::Header) {
            return TSectionSpan{*body, line.Begin};
        }
    }
    return TSectionSpan{*body, text.size()};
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
        return {TIniLineKind::Blank, {}, {}};
    }
    if (content[start] == '[') {
        const size_t close = content.rfind(']');
        if (close != std::string_view::npos && close > start) {
            return {TIniLineKind::Header,
                    TrimIniBlanks(content.substr(start + 1, close - start - 1)),
                    {}};
        }
    }
    const size_t equals = content.find('=', start);
    if (equals == std::string_view::npos) {
        return {TIniLineKind::KeyOnly, TrimIniBlanks(content), {}};
    }
    return {TIniLineKind::Entry, TrimIniBlanks(content.substr(0, equals)),
            TrimIniBlanks(content.substr(equals + 1))};
}

std::string IniNameOf(std::string_view name)
{
    return std::string(TrimIniBlanks(FlattenLineBreaks(ToValidUtf8(name))));
}

std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key)
{
    const std::optional<size_t> body = FindSectionBody(text, section);
    if (!body) {
        return std::nullopt;
    }
    TIniLineCursor cursor(text, *body);
    TIniLine line;
    while (cursor.Next(line)) {
        const TIniLineParts parts = ParseIniLine(cursor.Content(line));
        if (parts.Kind == TIniLineKind::Header) {
            return std::nullopt; // the first section of that name ended without the key
        }
        if (parts.Kind != TIniLineKind::Blank && SameIniName(parts.Name, key)) {
            if (parts.Kind == TIniLineKind::Entry) {
                return parts.Value;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

TIniSnapshot::TIniSnapshot(std::string_view utf8Text)
{
    TSection* section = nullptr; // the first section of its name, or a later one: ignored
    TSection ignored;
    TIniLineCursor cursor(utf8Text);
    TIniLine line;
    while (cursor.Next(line)) {
        const TIniLineParts parts = ParseIniLine(cursor.Content(line));
        if (parts.Kind == TIniLineKind::Header) {
            const auto [at, isFirst] = FSections.try_emplace(NameKey(parts.Name));
            section = isFirst ? &at->second : &ignored;
            continue;
        }
        if (section == nullptr || parts.Kind == TIniLineKind::Blank) {
            continue; // lines before the first header belong to no section
        }
        std::optional<std::string> value;
        if (parts.Kind == TIniLineKind::Entry) {
            value = std::string(parts.Value);
        }
        section->try_emplace(NameKey(parts.Name), std::move(value)); // the first line counts
    }
}

std::string TIniSnapshot::ReadString(std::string_view section, std::string_view key,
                                     std::string_view def) const
{
    const auto foundSection = FSections.find(NameKey(IniNameOf(section)));
    if (foundSection != FSections.end()) {
        const auto foundKey = foundSection->second.find(NameKey(IniNameOf(key)));
        if (foundKey != foundSection->second.end() && foundKey->second) {
            return TidyValue(*foundKey->second);
        }
    }
    return CutToCharacters(def, LongestValue);
}

int32_t TIniSnapshot::ReadInteger(std::string_view section, std::string_view key, int32_t def) const
{
    return ParseInteger(ReadString(section, key, "")).value_or(def);
}

bool TIniSnapshot::SectionHolds(
    std::string_view section, const std::vector<std::pair<std::string, std::string>>& entries) const
{
    const auto found = FSections.find(NameKey(section));
    if (found == FSections.end()) {
        return entries.empty();
    }
    if (found->second.size() != entries.size()) {
        return false;
    }
    return std::all_of(entries.begin(), entries.end(), [&](const auto& entry) {
        const auto key = found->second.find(NameKey(entry.first));
        return key != found->second.end() && key->second == entry.second;
    });
}

std::string FlattenLineBreaks(std::string_view text)
{
    std::string flat;
    flat.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        flat += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return flat;
}

std::string SetIniEntry(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value)
{
    const std::string_view lineBreak = LineBreakOf(text);
    const std::string flatValue = FlattenLineBreaks(value);
    const std::optional<TSectionPlace> place = FindSectionPlace(text, section, key);
    std::string result;
    result.reserve(text.size() + key.size() + flatValue.size() + section.size() + 8);
    if (!place) {
        result.append(text);
        EndWithLineBreak(result, lineBreak);
        result.append("[").append(section).append("]").append(lineBreak);
        result.append(key).append("=").append(flatValue).append(lineBreak);
        return result;
    }
    if (place->KeyLine) {
        const TIniLine& line = *place->KeyLine;
        const std::string_view oldLine = text.substr(line.Begin, line.ContentEnd - line.Begin);
        const TIniLineParts oldParts = ParseIniLine(oldLine);
        if (oldParts.Kind == TIniLineKind::Entry && oldParts.Value == TrimIniBlanks(flatValue)) {
            return std::string(text); // the value it already reads as: not a byte changes
        }
        const std::string newLine = ReplaceValue(oldLine, flatValue);
        result.append(text.substr(0, line.Begin));
        result.append(newLine);
        result.append(text.substr(line.ContentEnd));
    } else {
        result.append(text.substr(0, place->AppendAt));
        if (place->AppendNeedsLineBreak) {
            result.append(lineBreak);
        }
        result.append(key).append("=").append(flatValue).append(lineBreak);
        result.append(text.substr(place->AppendAt));
    }
    EndWithLineBreak(result, lineBreak);
    return result;
}

std::string EraseIniSection(std::string_view text, std::string_view section)
{
    std::string result;
    TIniLineCursor cursor(text);
    TIniLine line;
    bool erasing = false;
    bool erasedAny = false;
    while (cursor.Next(line)) {
        const TIniLineParts parts = ParseIniLine(cursor.Content(line));
        if (parts.Kind == TIniLineKind::Header) {
            erasing = SameIniName(parts.Name, section);
            erasedAny = erasedAny || erasing;
        }
        if (!erasing) {
            result.append(text.substr(line.Begin, line.End - line.Begin));
        }
    }
    if (!erasedAny) {
        return std::string(text);
    }
    EndWithLineBreak(result, LineBreakOf(text));
    return result;
}

std::optional<std::string_view> FindIniSectionBody(std::string_view text, std::string_view section)
{
    const std::optional<TSectionSpan> span = FindSectionSpan(text, section);
    if (!span) {
        return std::nullopt;
    }
    return text.substr(span->Begin, span->End - span->Begin);
}

std::string SetIniSectionBody(std::string_view text, std::string_view section,
                              std::string_view body)
{
    const std::string lineBreak(LineBreakOf(text));
    const std::optional<TSectionSpan> span = FindSectionSpan(text, section);
    std::string result;
    if (!span) {
        result.append(text);
        EndWithLineBreak(result, lineBreak);
        result.append("[").append(section).append("]").append(lineBreak).append(body);
        return result;
    }
    result.append(text.substr(0, span->Begin));
    if (!body.empty()) {
        EndWithLineBreak(result, lineBreak); // a header that ended the text without a break
    }
    result.append(body);
    if (span->End < text.size()) {
        EndWithLineBreak(result, lineBreak);
    }
    result.append(text.substr(span->End));
    return result;
}

std::string ReplaceIniSection(std::string_view text, std::string_view section,
                              const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string result = EraseIniSection(text, section);
    if (entries.empty()) {
        return result;
    }
    // The line break of the erased text: what each SetIniEntry in turn would find.
    const std::string lineBreak(LineBreakOf(result));
    EndWithLineBreak(result, lineBreak);
    result.append("[").append(section).append("]").append(lineBreak);
    for (const auto& [key, value] : entries) {
        result.append(key).append("=").append(FlattenLineBreaks(value)).append(lineBreak);
    }
    return result;
}

} // namespace vorsinta
