/*
 * Compares what a CSV table writes with exact expected text, from a single field up to a whole
 * table, and checks which field separator goes with which decimal separator. A field's form
 * depends on the separator it is asked for, so the separator is passed in with the value instead
 * of being taken as fixed.
 */
#include "report/CsvTable.h"
#include "report/ReportCsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorsinta {
namespace {

TEST(CsvTableTest, FieldsThatASpreadsheetWouldSplitOrChangeAreQuoted)
{
    struct TCase {
        const char* Name;
        std::string Value;
        std::string Field;
    };
    // Quoting wraps the field and doubles each quote inside it, so a lone quote becomes four. A
    // value taken for a formula gets both the single quote and the wrapping quotes, even with no
    // separator in it.
    const std::vector<TCase> cases = {
        {"plain-stays-bare", "Домик в деревне", "Домик в деревне"},
        {"empty-stays-empty", "", ""},
        {"separator-quoted", "Цена; торг", "\"Цена; торг\""},
        {"other-separator-bare", "Цена, торг", "Цена, торг"},
        {"quote-doubled", "Дом \"у озера\"", "\"Дом \"\"у озера\"\"\""},
        {"lone-quote", "\"", "\"\"\"\""},
        {"line-feed-quoted", "два\nслова", "\"два\nслова\""},
        {"carriage-return-quoted", "два\r\nслова", "\"два\r\nслова\""},
        {"leading-blank-quoted", " Сад", "\" Сад\""},
        {"trailing-blank-quoted", "Сад ", "\"Сад \""},
        {"inner-blank-bare", "Сад и дом", "Сад и дом"},
        // What a spreadsheet would run as a formula is shown as text after a single quote.
        {"equals-is-text", "=1+2", "\"'=1+2\""},
        {"plus-is-text", "+7 дней", "\"'+7 дней\""},
        {"minus-is-text", "-HYPERLINK(\"x\")", "\"'-HYPERLINK(\"\"x\"\")\""},
        {"at-is-text", "@SUM(A1)", "\"'@SUM(A1)\""},
        {"tab-is-text", "\t=1", "\"'\t=1\""},
        {"carriage-return-is-text", "\r=1", "\"'\r=1\""},
        {"formula-with-separator", "=a;b", "\"'=a;b\""},
        {"inner-equals-bare", "a=b", "a=b"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TCsvTable::Field(c.Value, ';'), c.Field);
    }
    // The value that stayed bare under ';' above must be quoted here, as now its comma would split
    // it.
    EXPECT_EQ(TCsvTable::Field("Цена, торг", ','), "\"Цена, торг\"");
}

TEST(CsvTableTest, TextHasTheByteOrderMarkAndEveryRecordEndsInCrLf)
{
    TCsvTable table(';');
    table.AddRecord({"Дом", "1"});
    table.AddEmptyRecord();
    table.AddRecord({"два\nслова", "", "x;y"});
    // The empty record is a bare CR LF and the empty middle field leaves two separators side by
    // side. The line feed inside a field stays a lone LF.
    EXPECT_EQ(table.Text(), "\xEF\xBB\xBF"
                            "Дом;1\r\n"
                            "\r\n"
                            "\"два\nслова\";;\"x;y\"\r\n");
}

TEST(CsvTableTest, SeparatorFollowsTheDecimalSeparator)
{
    // With a decimal comma, a number such as 28,96 would fall into two fields if commas also
    // separated them.
    EXPECT_EQ(CsvSeparatorFor(","), ';');
    EXPECT_EQ(CsvSeparatorFor("."), ',');
}

} // namespace
} // namespace vorsinta
