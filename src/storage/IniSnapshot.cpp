/*
 * Answers reads from one decoded text, with an index of section names built at construction. A
 * read finds its section in the index, scans that section's lines for the key and tidies the
 * value; ReadInteger parses what ReadString returns.
 */
#include "storage/IniSnapshot.h"

#include "model/IntegerText.h"
#include "model/TextRules.h"
#include "storage/IniEdit.h"
#include "storage/IniText.h"
#include "storage/TextEncoding.h"

#include <optional>
#include <utility>

namespace vorsinta {

namespace {

constexpr size_t LongestValue = 2047; // characters that a read returns at most

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

// The value as a read gives it: without a pair of enclosing quotes, at most 2047 characters.
std::string TidyValue(std::string_view value)
{
    // A lone quote or an unmatched pair such as "a' stays as it is, and "" becomes empty.
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return CutToCharacters(value, LongestValue);
}

} // namespace

std::string IniNameOf(std::string_view name)
{
    // Flattening comes before trimming, so a line break at either end turns into a blank and is
    // trimmed too.
    return std::string(TrimIniBlanks(FlattenLineBreaks(ToValidUtf8(name))));
}

// FText is declared first and so is filled before the index is built from it.
TIniSnapshot::TIniSnapshot(std::string utf8Text)
    : FText(std::move(utf8Text)), FSectionBodies(FindIniSectionBodies(FText))
{
}

std::string TIniSnapshot::ReadString(std::string_view section, std::string_view key,
                                     std::string_view def) const
{
    const std::string sectionName = IniNameOf(section);
    std::optional<std::string_view> value;
    for (const auto& [name, body] : FSectionBodies) {
        if (SameIniName(name, sectionName)) {
            value = FindIniValueInBody(FText, body, IniNameOf(key));
            break;
        }
    }
    return value ? TidyValue(*value) : CutToCharacters(def, LongestValue);
}

int32_t TIniSnapshot::ReadInteger(std::string_view section, std::string_view key, int32_t def) const
{
    return ParseInteger(ReadString(section, key, "")).value_or(def);
}

} // namespace vorsinta
