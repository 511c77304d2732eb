#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorsinta {

// A table written as CSV text after RFC 4180: records end in CR LF, and a field that holds
// the separator, a double quote, a line break or blanks at either end is put in double
// quotes with its own quotes doubled, so that a spreadsheet reads it back as one field,
// unchanged. A field beginning with "=", "+", "-", "@", a tab or a carriage return, which a
// spreadsheet would run as a formula, is written in double quotes after a single quote ("'=1+2"),
// which makes the spreadsheet show it as text.
class TCsvTable {
public:
    explicit TCsvTable(char separator) : FSeparator(separator) {}

    void AddRecord(const std::vector<std::string>& fields);
    void AddEmptyRecord() { AddRecord({}); }

    // The table with a UTF-8 byte-order mark in front, by which spreadsheets know the
    // encoding.
    std::string Text() const;

    // One field as a record holds it.
    static std::string Field(std::string_view value, char separator);

private:
    char FSeparator;
    std::string FText;
};

} // namespace vorsinta
