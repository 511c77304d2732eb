#include "storage/IniEdit.h"

#include "storage/IniText.h"

#include <optional>

namespace vorsinta {

namespace {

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
    const std::optional<size_t> body = FindIniSectionBody(text, section);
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
        if (parts.Kind == EIniLineKind::Header) {
            break; // the first section of the name has ended
        }
        if (parts.Kind == EIniLineKind::Blank) {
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

} // namespace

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
        if (oldParts.Kind == EIniLineKind::Entry && oldParts.Value == TrimIniBlanks(flatValue)) {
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
        if (parts.Kind == EIniLineKind::Header) {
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

} // namespace vorsinta
