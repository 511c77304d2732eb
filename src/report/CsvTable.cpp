#include "report/CsvTable.h"

namespace vorsinta {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view RecordEnd = "\r\n";

bool NeedsQuotes(std::string_view value, char separator)
{
    if (value.empty()) {
        return false;
    }
    if (value.front() == ' ' || value.back() == ' ' || value.front() == '\t' ||
        value.back() == '\t') {
        return true;
    }
    for (char c : value) {
        if (c == separator || c == '"' || c == '\r' || c == '\n') {
            return true;
        }
    }
    return false;
}

// A field that a spreadsheet would take for a formula (or a signed number) by its first
// character: written with a single quote in front, inside double quotes, so that it is read as
// the text it is.
bool ReadsAsFormula(std::string_view value)
{
    return !value.empty() &&
           std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos;
}

} // namespace

std::string TCsvTable::Field(std::string_view value, char separator)
{
    const bool formula = ReadsAsFormula(value);
    if (!formula && !NeedsQuotes(value, separator)) {
        return std::string(value);
    }
    std::string quoted = formula ? "\"'" : "\"";
    for (char c : value) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    return quoted + '"';
}

void TCsvTable::AddRecord(const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            FText += FSeparator;
        }
        FText += Field(fields[i], FSeparator);
    }
    FText += RecordEnd;
}

std::string TCsvTable::Text() const
{
    return std::string(ByteOrderMark) + FText;
}

} // namespace vorsinta
