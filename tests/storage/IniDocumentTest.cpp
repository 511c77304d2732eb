/*
 * Puts exact bytes into a file in a temporary folder, runs TIniDocument on it, and compares the
 * value returned, or the bytes left on disk, with what is expected. Two tables carry the bulk of
 * the rules: one maps file text to the string read, the other maps a file before an operation to
 * the file after it. The write table is filled twice, once for keys and whole sections and once
 * for section bodies. Separate tests cover what a table row cannot show: length limits, changes
 * made by another writer, files left untouched, and errors.
 */
#include "storage/IniDocument.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>

namespace vorsinta {
namespace {

using testkit::ReadBytes;
using testkit::TTempFolder;
using testkit::WriteBytes;

// A literal's bytes, NUL bytes included.
template <size_t N> std::string Raw(const char (&text)[N])
{
    // N counts the terminating NUL the compiler adds, so it is taken off: "a\0b" has N = 4 and
    // gives 3 bytes. Passing the length matters, because building a string from the bare pointer
    // would stop at the first NUL and cut the test file short.
    return std::string(text, N - 1);
}

// --- Reading ----------------------------------------------------------------------------

struct TReadCase {
    const char* Name;
    // A std::string and not a const char*, because some files hold NUL bytes.
    std::string File;
    const char* Section;
    const char* Key;
    std::string Expected; // with the default "<default>"
};

// Holds no state; it ties the test body to the rows of the table through the suite name.
class ReadStringTable : public ::testing::TestWithParam<TReadCase> {};

// Each row gets a folder of its own, so no row can see a file that another one wrote.
TEST_P(ReadStringTable, ReadsAsTheRulesSay)
{
    const TReadCase& c = GetParam();
    TTempFolder folder;
    WriteBytes(folder / "p.vrz", c.File);
    const TIniDocument doc(folder / "p.vrz");
    EXPECT_EQ(doc.ReadString(c.Section, c.Key, "<default>"), c.Expected);
}

// Must stay equal to the default that ReadsAsTheRulesSay passes. It is a text no row stores in its
// file, so a row expecting it proves that nothing was found, while an empty expected string proves
// that an empty value was.
const std::string DefaultText = "<default>";

// Rows worth knowing before changing the parser: the search ends at the first line with the key,
// so a bare "k" hides a later "k=2" and yields the default. The same holds for sections: a second
// copy is not consulted even when the first lacks the key. Only the outermost pair of like quotes
// goes, so ""a"" reads as "a" with one pair left. A header's name runs to the last bracket, so
// "[a]b] x" names "a]b". The row names become test names, so they must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReadStringTable,
    ::testing::Values(
        TReadCase{"blanks_around_value_removed", "[S]\r\nk = \t a b \t\r\n", "S", "k", "a b"},
        TReadCase{"empty_value_is_no_default", "[S]\r\nk=\r\n", "S", "k", ""},
        TReadCase{"missing_key", "[S]\r\nj=1\r\n", "S", "k", DefaultText},
        TReadCase{"missing_section", "[T]\r\nk=1\r\n", "S", "k", DefaultText},
        TReadCase{"double_quotes_removed", "[S]\r\nk= \"a b\" \r\n", "S", "k", "a b"},
        TReadCase{"single_quotes_removed", "[S]\r\nk='a'\r\n", "S", "k", "a"},
        TReadCase{"two_quotes_give_empty", "[S]\r\nk=\"\"\r\n", "S", "k", ""},
        TReadCase{"lone_quote_kept", "[S]\r\nk=\"\r\n", "S", "k", "\""},
        TReadCase{"unlike_quotes_kept", "[S]\r\nk=\"a'\r\n", "S", "k", "\"a'"},
        TReadCase{"only_one_pair_removed", "[S]\r\nk=\"\"a\"\"\r\n", "S", "k", "\"a\""},
        TReadCase{"value_after_first_equals", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
        TReadCase{"letter_case_ignored", "[alt]\r\ncount=2\r\n", "ALT", "Count", "2"},
        TReadCase{"given_names_trimmed", "[S]\r\nk=1\r\n", " \tS ", " k\t", "1"},
        TReadCase{"inner_blanks_must_match", "[A B]\r\nk=1\r\n", "A  B", "k", DefaultText},
        TReadCase{"header_blanks_and_tail", "  [ S ] tail\r\nk=1\r\n", "S", "k", "1"},
        TReadCase{"header_up_to_last_bracket", "[a]b] x\r\nk=1\r\n", "a]b", "k", "1"},
        TReadCase{"header_after_tab", "\t[S]\r\nk=1\r\n", "S", "k", "1"},
        TReadCase{"bracket_inside_a_line_is_no_header", "[A]\r\nk=[S]\r\nx [S]\r\n[S]\r\nk=1\r\n",
                  "S", "k", "1"},
        TReadCase{"bracket_without_close_is_no_header", "[S]\r\n[B\r\nk=1\r\n", "S", "k", "1"},
        TReadCase{"lines_before_first_header_unused", "k=1\r\n[S]\r\n", "", "k", DefaultText},
        TReadCase{"key_without_equals_gives_default", "[S]\r\nk\r\n", "S", "k", DefaultText},
        TReadCase{"key_without_equals_hides_later", "[S]\r\nk\r\nk=2\r\n", "S", "k", DefaultText},
        TReadCase{"semicolon_starts_a_key", "[S]\r\n;k=1\r\n", "S", ";k", "1"},
        TReadCase{"hash_starts_a_key", "[S]\r\n#k=1\r\n", "S", "#k", "1"},
        TReadCase{"semicolon_in_value_kept", "[S]\r\nk=1 ; note\r\n", "S", "k", "1 ; note"},
        TReadCase{"first_of_two_keys", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "1"},
        TReadCase{"first_of_two_sections", "[S]\r\nk=1\r\n[s]\r\nk=2\r\n", "s", "k", "1"},
        TReadCase{"second_section_copy_unread", "[S]\r\n[s]\r\nk=2\r\n", "S", "k", DefaultText},
        TReadCase{"lf_ends_lines", "[S]\nj=0\nk=1\n", "S", "k", "1"},
        TReadCase{"cr_ends_lines", "[S]\rj=0\rk=1\r", "S", "k", "1"},
        TReadCase{"no_final_line_break", "[S]\r\nk=1", "S", "k", "1"},
        TReadCase{"blank_lines_ignored", "\r\n\r\n[S]\r\n\r\n  \t\r\nk=1\r\n", "S", "k", "1"},
        TReadCase{"utf8_byte_order_mark", "\xEF\xBB\xBF[S]\r\nk=Дом\r\n", "S", "k", "Дом"},
        TReadCase{"utf8_without_mark", "[S]\r\nk=Дом\r\n", "S", "k", "Дом"},
        TReadCase{"code_page_1251", "[S]\r\nk=\xC4\xEE\xEC\r\n", "S", "k", "Дом"},
        TReadCase{"cyrillic_key_in_code_page_1251", "[S]\r\n\xEA=\xEC\r\n", "S", "к", "м"},
        TReadCase{"binary_before_the_section", Raw("\x00\xFF\xFE[\x01]\x00=\r\n[S]\r\nk=1\r\n"),
                  "S", "k", "1"},
        TReadCase{"nul_inside_value_kept", Raw("[S]\r\nk=a\0b\r\n"), "S", "k", Raw("a\0b")}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// The limit counts characters, not bytes. Each of the 3000 letters takes two bytes in UTF-8, so
// 2047 of them are 4094 of the 6000 bytes; a limit of 2047 bytes would cut the 1024th letter in
// half.
TEST(ReadString, ReturnsAtMost2047Characters)
{
    TTempFolder folder;
    std::string letters;
    for (int i = 0; i < 3000; ++i) {
        letters += "я";
    }
    WriteBytes(folder / "p.vrz", "[S]\r\nk=" + letters + "\r\n");
    const std::string value = TIniDocument(folder / "p.vrz").ReadString("S", "k", "");
    EXPECT_EQ(value, letters.substr(0, 2047 * 2));
    // The default too, for a missing key.
    EXPECT_EQ(TIniDocument(folder / "p.vrz").ReadString("S", "missing", letters),
              letters.substr(0, 2047 * 2));
}

// Reading never reports a problem with the path: a missing file, a missing parent folder and a
// folder in the file's place all look like a missing key. Writing to the last two throws instead,
// as FailureNamesTheFile shows.
TEST(ReadString, MissingFileOrFolderGivesTheDefault)
{
    TTempFolder folder;
    std::filesystem::create_directory(folder / "folder.vrz");
    EXPECT_EQ(TIniDocument(folder / "none.vrz").ReadString("S", "k", "d"), "d");
    EXPECT_EQ(TIniDocument(folder / "no" / "p.vrz").ReadString("S", "k", "d"), "d");
    EXPECT_EQ(TIniDocument(folder / "folder.vrz").ReadString("S", "k", "d"), "d");
    EXPECT_EQ(TIniDocument(folder / "folder.vrz").ReadInteger("S", "k", 5), 5);
}

// The reader is created before the file exists, so a document must not settle its content at
// construction or hold on to what it read earlier.
TEST(ReadString, SeesChangesMadeByOthers)
{
    TTempFolder folder;
    const TIniDocument reader(folder / "p.vrz");
    TIniDocument writer(folder / "p.vrz");
    writer.WriteString("S", "k", "1");
    EXPECT_EQ(reader.ReadString("S", "k", ""), "1");
    // Goes round TIniDocument, so the reader cannot rely on being told of the change by another
    // document.
    WriteBytes(folder / "p.vrz", "[S]\r\nk=copied\r\n"); // a file copied over it
    EXPECT_EQ(reader.ReadString("S", "k", ""), "copied");
}

// The number is parsed from the value after the blanks and quotes are dealt with: the quoted " 12"
// loses its quotes, and the blank left in front does not stop it from reading as 12. 0x1A is
// hexadecimal, 16 + 10 = 26. An empty value gives the default here, although ReadString returns it
// as empty. 2147483648 is one above the largest 32-bit signed integer and gives the default
// instead of wrapping to a negative number.
TEST(ReadInteger, ReadsTheValueAsItIsReturned)
{
    TTempFolder folder;
    WriteBytes(folder / "p.vrz",
               "[S]\r\nseven=07\r\nquoted=\" 12\"\r\nhex=0x1A\r\nword=abc\r\nempty=\r\n"
               "big=2147483648\r\n");
    const TIniDocument doc(folder / "p.vrz");
    EXPECT_EQ(doc.ReadInteger("S", "seven", -1), 7);
    EXPECT_EQ(doc.ReadInteger("S", "quoted", -1), 12);
    EXPECT_EQ(doc.ReadInteger("S", "hex", -1), 26);
    EXPECT_EQ(doc.ReadInteger("S", "word", -1), -1);
    EXPECT_EQ(doc.ReadInteger("S", "empty", -1), -1);
    EXPECT_EQ(doc.ReadInteger("S", "big", -1), -1);
    EXPECT_EQ(doc.ReadInteger("S", "missing", -1), -1);
}

// --- Writing ----------------------------------------------------------------------------

using TOperation = std::function<void(TIniDocument&)>;

struct TWriteCase {
    const char* Name;
    // Kept apart from an empty string, which stands for a file that exists with no bytes.
    std::optional<std::string> Before; // nothing: the file does not exist
    TOperation Operation;
    std::string After;
};

// The lambda copies the three strings, since the operation runs long after this call has returned
// and its parameters are gone.
TOperation Write(std::string section, std::string key, std::string value)
{
    return [=](TIniDocument& doc) { doc.WriteString(section, key, value); };
}

TOperation Erase(std::string section)
{
    return [=](TIniDocument& doc) { doc.EraseSection(section); };
}

// Shared by the Rules and SectionBody tables, so both run through the same test body.
class WriteTable : public ::testing::TestWithParam<TWriteCase> {};

// Compares the whole file byte by byte, so a changed blank, line break or neighbouring line fails
// the row just as a wrong value does.
TEST_P(WriteTable, ChangesOnlyWhatItMust)
{
    const TWriteCase& c = GetParam();
    TTempFolder folder;
    if (c.Before) {
        WriteBytes(folder / "p.vrz", *c.Before);
    }
    TIniDocument doc(folder / "p.vrz");
    c.Operation(doc);
    EXPECT_EQ(ReadBytes(folder / "p.vrz"), c.After);
}

// A new key goes after the section's last non-blank line, which leaves the blank lines before the
// next header where they were. Added lines end in LF only when the file uses nothing else; mixed
// and CR files get CR LF. Line breaks inside a value turn into blanks, with CR LF counting as one:
// "a\r\nb\rc\nd\n\n" becomes "a b c d" and two blanks. Without that, part of a value could be read
// back as a key or a header. Erasing removes every copy of a section, while writing touches only
// the first.
INSTANTIATE_TEST_SUITE_P(
    Rules, WriteTable,
    ::testing::Values(
        TWriteCase{"missing_file_created", std::nullopt, Write("S", "k", "v"), "[S]\r\nk=v\r\n"},
        TWriteCase{"empty_file", "", Write("S", "k", "v"), "[S]\r\nk=v\r\n"},
        TWriteCase{"value_replaced_in_place", "[S]\r\na=1\r\nk=old\r\nb=2\r\n",
                   Write("S", "k", "new"), "[S]\r\na=1\r\nk=new\r\nb=2\r\n"},
        TWriteCase{"key_spelling_and_spacing_kept", "[s]\r\n  K = old \r\n", Write("S", "k", "new"),
                   "[s]\r\n  K = new\r\n"},
        TWriteCase{"new_key_after_last_non_blank_line", "[S]\r\na=1\r\n\r\n[T]\r\n",
                   Write("S", "k", "v"), "[S]\r\na=1\r\nk=v\r\n\r\n[T]\r\n"},
        TWriteCase{"new_key_in_empty_section", "[S]\r\n[T]\r\n", Write("S", "k", "v"),
                   "[S]\r\nk=v\r\n[T]\r\n"},
        TWriteCase{"new_section_at_end", "[A]\r\na=1\r\n", Write("S", "k", "v"),
                   "[A]\r\na=1\r\n[S]\r\nk=v\r\n"},
        TWriteCase{"final_line_break_added", "[A]\r\na=1", Write("S", "k", "v"),
                   "[A]\r\na=1\r\n[S]\r\nk=v\r\n"},
        TWriteCase{"new_key_after_unended_last_line", "[S]\r\na=1", Write("S", "k", "v"),
                   "[S]\r\na=1\r\nk=v\r\n"},
        TWriteCase{"lf_file_keeps_lf", "[S]\na=1\n", Write("S", "k", "v"), "[S]\na=1\nk=v\n"},
        TWriteCase{"mixed_file_gets_cr_lf", "[S]\na=1\r\n", Write("S", "k", "v"),
                   "[S]\na=1\r\nk=v\r\n"},
        TWriteCase{"cr_file_gets_cr_lf", "[S]\ra=1\r", Write("S", "k", "v"), "[S]\ra=1\rk=v\r\n"},
        TWriteCase{"key_without_equals_filled_in", "[S]\r\nk \r\nk=2\r\n", Write("S", "k", "v"),
                   "[S]\r\nk=v\r\nk=2\r\n"},
        TWriteCase{"first_of_two_keys_replaced", "[S]\r\nk=1\r\nk=2\r\n", Write("S", "k", "v"),
                   "[S]\r\nk=v\r\nk=2\r\n"},
        TWriteCase{"first_of_two_sections_written", "[S]\r\na=1\r\n[s]\r\n", Write("s", "k", "v"),
                   "[S]\r\na=1\r\nk=v\r\n[s]\r\n"},
        TWriteCase{"comments_and_blank_lines_kept", "; top\r\n\r\n[S]\r\n# c\r\na=1\r\n\r\n",
                   Write("S", "k", "v"), "; top\r\n\r\n[S]\r\n# c\r\na=1\r\nk=v\r\n\r\n"},
        TWriteCase{"line_breaks_in_value_become_blanks", std::nullopt,
                   Write("S", "k", "a\r\nb\rc\nd\n\n"), "[S]\r\nk=a b c d  \r\n"},
        TWriteCase{"line_breaks_in_names_become_blanks", std::nullopt,
                   Write("S\n[X]", "k\r\nz", "v"), "[S [X]]\r\nk z=v\r\n"},
        TWriteCase{"given_names_trimmed", std::nullopt, Write(" \tS ", " k\t", "v"),
                   "[S]\r\nk=v\r\n"},
        TWriteCase{"lines_before_first_header_kept", "k=1\r\n", Write("S", "k", "v"),
                   "k=1\r\n[S]\r\nk=v\r\n"},
        TWriteCase{"section_erased_to_next_header", "[A]\r\na=1\r\n[S]\r\nk=1\r\n\r\n[B]\r\n",
                   Erase("S"), "[A]\r\na=1\r\n[B]\r\n"},
        TWriteCase{"every_copy_erased", "[S]\r\nk=1\r\n[A]\r\na=1\r\n[s]\r\nk=2\r\n", Erase(" s "),
                   "[A]\r\na=1\r\n"},
        TWriteCase{"only_section_erased_leaves_empty_file", "[S]\r\nk=1\r\n", Erase("S"), ""},
        TWriteCase{"erased_section_rewritten_holds_no_stale_key", "[S]\r\nk=1\r\nold=2\r\n[A]\r\n",
                   [](TIniDocument& doc) {
                       // The erased section loses its place as well as its keys: the write that
                       // follows finds no [S] and adds a new one at the end, after [A].
                       doc.EraseSection("S");
                       doc.WriteString("S", "k", "3");
                   },
                   "[A]\r\n[S]\r\nk=3\r\n"},
        TWriteCase{"write_integer_decimal", std::nullopt,
                   [](TIniDocument& doc) {
                       // Written as a subtraction because 2147483648 does not fit in an int, so
                       // the smallest value cannot be spelled as one negated int literal.
                       doc.WriteInteger("S", "a", -2147483647 - 1);
                       doc.WriteInteger("S", "b", 12);
                   },
                   "[S]\r\na=-2147483648\r\nb=12\r\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TOperation WriteBody(std::string section, std::string body)
{
    return [=](TIniDocument& doc) { doc.WriteSectionBody(section, body); };
}

// A body is everything between the header and the next one, so comments and blank lines in it are
// replaced too. The header line stays as it was spelled, even when the new body is empty, which is
// how this differs from erasing. A body without a final line break gets one when lines follow, or
// "[B]" would be joined to "k=1" and stop being a header. The last row passes UTF-8 text and
// expects the bytes C4 E0, the encoding the file already has.
INSTANTIATE_TEST_SUITE_P(
    SectionBody, WriteTable,
    ::testing::Values(
        TWriteCase{"replaced_in_place", "[A]\r\na=1\r\n[S]\r\nk=1\r\n; c\r\n\r\n[B]\r\n",
                   WriteBody("s", "x=2\r\n"), "[A]\r\na=1\r\n[S]\r\nx=2\r\n[B]\r\n"},
        TWriteCase{"emptied_keeps_header", "[S]\r\nk=1\r\n[B]\r\n", WriteBody("S", ""),
                   "[S]\r\n[B]\r\n"},
        TWriteCase{"only_first_of_two", "[S]\r\nk=1\r\n[S]\r\nk=2\r\n", WriteBody("S", "k=3\r\n"),
                   "[S]\r\nk=3\r\n[S]\r\nk=2\r\n"},
        TWriteCase{"missing_added_at_end", "[A]\r\na=1", WriteBody("S", "k=1\r\n"),
                   "[A]\r\na=1\r\n[S]\r\nk=1\r\n"},
        TWriteCase{"unended_body_before_more_lines", "[S]\r\n[B]\r\n", WriteBody("S", "k=1"),
                   "[S]\r\nk=1\r\n[B]\r\n"},
        TWriteCase{"after_unended_header", "[S]", WriteBody("S", "k=1\r\n"), "[S]\r\nk=1\r\n"},
        TWriteCase{"cp1251_text_kept_in_its_encoding", Raw("[S]\r\nk=\xc4\xe0\r\n"),
                   WriteBody("T", "n=Да\r\n"), Raw("[S]\r\nk=\xc4\xe0\r\n[T]\r\nn=\xc4\xe0\r\n")}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// The body comes back with its comment, blank line and line breaks, unlike a value, which is
// trimmed. The name matches "[s]" without regard to case, and the later "[S]" is not merged in.
TEST(ReadSectionBody, GivesTheLinesOfTheFirstSectionAsTheyStandInUtf8)
{
    TTempFolder folder;
    WriteBytes(folder / "p.vrz",
               Raw("[A]\r\n[s]\r\n; \xc4\xe0\r\nk=1\r\n\r\n[B]\r\n[S]\r\nk=2\r\n"));
    TIniDocument doc(folder / "p.vrz");
    EXPECT_EQ(doc.ReadSectionBody("S"), std::optional<std::string>("; Да\r\nk=1\r\n\r\n"));
    // A section that is present but has no lines gives an empty string; only a missing section or
    // file gives no value at all.
    EXPECT_EQ(doc.ReadSectionBody("A"), std::optional<std::string>(""));
    EXPECT_EQ(doc.ReadSectionBody("C"), std::nullopt);
    EXPECT_EQ(TIniDocument(folder / "missing.vrz").ReadSectionBody("S"), std::nullopt);
}

// Tells whether a path still names the same file: replacing it by renaming a new file over it
// would show as another inode, even with identical bytes.
ino_t InodeOf(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_ino;
}

// The value is compared as it is read, so "k = v " already holds "v". Writing the line anyway
// would show in the bytes, since a replaced value loses the blanks after it.
TEST(Write, ThatChangesNothingLeavesTheFileAlone)
{
    TTempFolder folder;
    const std::string before = "[S]\r\nk = v \n[T]"; // odd spacing, mixed breaks, no final break
    WriteBytes(folder / "p.vrz", before);
    const ino_t inode = InodeOf(folder / "p.vrz");
    TIniDocument doc(folder / "p.vrz");
    doc.WriteString("S", "k", "v");
    doc.EraseSection("Missing");
    doc.UpdateFile();
    EXPECT_EQ(ReadBytes(folder / "p.vrz"), before);
    EXPECT_EQ(InodeOf(folder / "p.vrz"), inode); // not even rewritten with the same bytes
}

// With the folder present, there is simply nothing to erase, so no error is raised and no empty
// file appears. Erasing throws when the folder itself is missing.
TEST(Write, EraseInMissingFileCreatesNothing)
{
    TTempFolder folder;
    TIniDocument doc(folder / "p.vrz");
    doc.EraseSection("S");
    EXPECT_FALSE(std::filesystem::exists(folder / "p.vrz"));
}

// Covers two ways a path can be unwritable, a missing parent folder and a folder in the file's
// place. Erasing must fail there too, although it would have nothing to remove.
TEST(Write, FailureNamesTheFile)
{
    TTempFolder folder;
    std::filesystem::create_directory(folder / "folder.vrz");
    const std::filesystem::path missingFolder = folder / "none" / "p.vrz";
    const std::vector<std::pair<std::filesystem::path, TOperation>> failing = {
        {missingFolder, Write("S", "k", "v")},
        {missingFolder, Erase("S")},
        {folder / "folder.vrz", Write("S", "k", "v")},
        {folder / "folder.vrz", Erase("S")},
    };
    for (const auto& [path, operation] : failing) {
        TIniDocument doc(path);
        try {
            operation(doc);
            ADD_FAILURE() << "no error for " << path;
        } catch (const EIniWriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
        }
    }
    // A failed write must leave the surroundings alone: the folder is not replaced by a file, and
    // the missing parent is not created.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "folder.vrz"));
    EXPECT_FALSE(std::filesystem::exists(folder / "none"));
}

// Callers that catch std::runtime_error depend on this base class. The static_assert guards it at
// compile time, and the throw shows that WriteInteger reports failure in the same way as
// WriteString.
TEST(Write, ErrorIsARuntimeError)
{
    static_assert(std::is_base_of_v<std::runtime_error, EIniWriteError>);
    TTempFolder folder;
    TIniDocument doc(folder / "none" / "p.vrz");
    EXPECT_THROW(doc.WriteInteger("S", "k", 1), std::runtime_error);
}

} // namespace
} // namespace vorsinta
