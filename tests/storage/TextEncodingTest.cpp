/*
 * Checks how text is recognised as UTF-8 or code page 1251, converted between the two, and kept in
 * its encoding when a document writes its file. Detection judges the content as a whole: a byte
 * order mark decides first, then valid UTF-8 with a Cyrillic letter, and the rest counts as code
 * page 1251. The file tests depend on this rule, since what a document writes must be detected as
 * the encoding it was written in. Code page bytes appear as escapes, while readable Cyrillic
 * literals are UTF-8.
 */
#include "storage/TextEncoding.h"
#include "model/TextRules.h"
#include "storage/IniDocument.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace vorsinta {
namespace {

using testkit::ReadBytes;
using testkit::TTempFolder;
using testkit::WriteBytes;

struct TDetectCase {
    const char* Name;
    std::string Bytes;
    TTextEncoding Expected;
};

class DetectEncodingTable : public ::testing::TestWithParam<TDetectCase> {};

TEST_P(DetectEncodingTable, TellsTheEncoding)
{
    EXPECT_EQ(DetectEncoding(GetParam().Bytes), GetParam().Expected);
}

// The overlong, surrogate and beyond-Unicode rows look like lead and continuation bytes but are
// forbidden in UTF-8. One invalid sequence sends the whole text to the code page, as in "mixed".
// The UTF-16 row passes its length, because a string built from the literal alone would end at the
// first zero byte. The digit 3 has a literal of its own, since it would otherwise be taken into
// the hex escape before it.
INSTANTIATE_TEST_SUITE_P(
    Files, DetectEncodingTable,
    ::testing::Values(
        TDetectCase{"empty", "", TTextEncoding::Cp1251},
        TDetectCase{"ascii", "[Alt]\r\nCount=2\r\n", TTextEncoding::Cp1251},
        TDetectCase{"byte_order_mark", "\xEF\xBB\xBF[Alt]", TTextEncoding::Utf8WithBom},
        TDetectCase{"mark_before_invalid_bytes", "\xEF\xBB\xBF\xC4\xEE\xEC",
                    TTextEncoding::Utf8WithBom},
        TDetectCase{"valid_utf8", "A_0=Дом", TTextEncoding::Utf8},
        TDetectCase{"code_page_1251", "A_0=\xC4\xEE\xEC", TTextEncoding::Cp1251},
        TDetectCase{"mixed", "A_0=Дом\r\nA_1=\xC4\xEE\xEC", TTextEncoding::Cp1251},
        TDetectCase{"overlong_form", "\xC0\xAF", TTextEncoding::Cp1251},
        TDetectCase{"surrogate", "\xED\xA0\x80", TTextEncoding::Cp1251},
        TDetectCase{"beyond_unicode", "\xF4\x90\x80\x80", TTextEncoding::Cp1251},
        TDetectCase{"cut_sequence_at_end", "Д\xD0", TTextEncoding::Cp1251},
        // "В№3" in code page 1251 is valid UTF-8 for "¹3", which has no letter.
        TDetectCase{"utf8_reading_without_cyrillic",
                    "A_0=\xC2\xB9"
                    "3",
                    TTextEncoding::Cp1251},
        TDetectCase{"utf8_with_cyrillic_and_signs", "A_0=Дом №3 ¹", TTextEncoding::Utf8},
        TDetectCase{"utf16_little_endian", std::string("\xFF\xFE[\0A\0]\0", 8),
                    TTextEncoding::Cp1251}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(CodePage1251, EveryByteSurvivesARoundTrip)
{
    std::string bytes;
    // The counter is an int, because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    // The input includes the zero byte and 0x98, to which code page 1251 assigns no character.
    // Decoding must still give 0x98 a value of its own that encoding can turn back.
    const std::string text = DecodeCp1251(bytes);
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_EQ(DecodeCp1251("\xC0\xFF\xA8\xB8\x88"), "АяЁё€");
    EXPECT_EQ(EncodeCp1251(text), bytes);
}

TEST(CodePage1251, CannotHoldOtherScripts)
{
    EXPECT_EQ(EncodeCp1251("Дом"), "\xC4\xEE\xEC");
    // One character outside the code page makes the whole result empty: "mega" would fit, but no
    // partial text is returned.
    EXPECT_EQ(EncodeCp1251("Ωmega"), std::nullopt);
    EXPECT_EQ(EncodeCp1251("дом 🏠"), std::nullopt);
}

TEST(ToValidUtf8, ReadsStrayBytesAsCodePage1251)
{
    // Unlike DetectEncoding, this judges piece by piece: the valid "Дом" stays, and C4 EE EC,
    // which is not valid UTF-8, becomes a second "Дом". The lone D0 below starts a sequence that
    // never ends, so it is read as the letter "Р".
    EXPECT_EQ(ToValidUtf8("Дом \xC4\xEE\xEC"), "Дом Дом");
    EXPECT_EQ(ToValidUtf8("\xD0"), "Р");
}

// Files through the document: the encoding a file has is kept, lines not written keep
// their bytes, and a text the code page cannot hold turns the whole file into UTF-8.
struct TFileCase {
    const char* Name;
    // Bytes of the file at the start; when empty, no file is created at all.
    std::string Before;
    std::string Value; // written to S/new
    std::string After;
};

class FileEncodingTable : public ::testing::TestWithParam<TFileCase> {};

TEST_P(FileEncodingTable, KeepsOrChangesTheEncoding)
{
    const TFileCase& c = GetParam();
    TTempFolder folder;
    const auto path = folder / "p.vrz";
    if (!c.Before.empty()) {
        WriteBytes(path, c.Before);
    }
    TIniDocument doc(path);
    // Read before the write, because a change of encoding may alter the bytes of this line but not
    // its text: EC becomes the two UTF-8 bytes of "м".
    const std::string oldValue = doc.ReadString("S", "old", "");
    doc.WriteString("S", "new", c.Value);
    EXPECT_EQ(ReadBytes(path), c.After);
    EXPECT_EQ(doc.ReadString("S", "new", ""), c.Value);
    EXPECT_EQ(doc.ReadString("S", "old", ""), oldValue);
}

// A file that turns into UTF-8 gets a byte order mark, while one that was UTF-8 without a mark
// stays without it. The finished bytes decide, not the value alone: "Рѕ" forces UTF-8 beside plain
// ASCII, yet stays in the code page beside EC.
INSTANTIATE_TEST_SUITE_P(
    Files, FileEncodingTable,
    ::testing::Values(
        TFileCase{"new_file_in_code_page", "", "Дом", "[S]\r\nnew=\xC4\xEE\xEC\r\n"},
        TFileCase{"code_page_kept", "[S]\r\nold=\xEC\r\n", "Дом",
                  "[S]\r\nold=\xEC\r\nnew=\xC4\xEE\xEC\r\n"},
        TFileCase{"utf8_kept", "[S]\r\nold=м\r\n", "Дом", "[S]\r\nold=м\r\nnew=Дом\r\n"},
        TFileCase{"byte_order_mark_kept", "\xEF\xBB\xBF[S]\r\nold=x\r\n", "Дом",
                  "\xEF\xBB\xBF[S]\r\nold=x\r\nnew=Дом\r\n"},
        TFileCase{"code_page_turns_utf8_for_greek", "[S]\r\nold=\xEC\r\n", "Ω",
                  "\xEF\xBB\xBF[S]\r\nold=м\r\nnew=Ω\r\n"},
        // "Рѕ" in code page 1251 is D0 BE, which alone reads back as UTF-8 "о"...
        TFileCase{"code_page_turns_utf8_when_misreadable", "[S]\r\nold=x\r\n", "Рѕ",
                  "\xEF\xBB\xBF[S]\r\nold=x\r\nnew=Рѕ\r\n"},
        // ...but not beside a byte that breaks UTF-8: the whole file still reads as 1251.
        TFileCase{"code_page_kept_when_other_bytes_break_utf8", "[S]\r\nold=\xEC\r\n", "Рѕ",
                  "[S]\r\nold=\xEC\r\nnew=\xD0\xBE\r\n"},
        TFileCase{"ascii_file_written_in_code_page", "[S]\r\nold=x\r\n", "м",
                  "[S]\r\nold=x\r\nnew=\xEC\r\n"},
        // Code page bytes that read as UTF-8 without a Cyrillic letter stay code page bytes.
        TFileCase{"code_page_kept_when_utf8_reading_has_no_letter",
                  "[S]\r\nold=\xC2\xB9"
                  "3\r\n",
                  "Дом",
                  "[S]\r\nold=\xC2\xB9"
                  "3\r\nnew=\xC4\xEE\xEC\r\n"},
        TFileCase{"code_page_written_when_utf8_reading_has_no_letter", "[S]\r\nold=x\r\n", "В№3",
                  "[S]\r\nold=x\r\nnew=\xC2\xB9"
                  "3\r\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(FileEncoding, ValueInTheEditorsCodePageIsReadAsCyrillic)
{
    TTempFolder folder;
    TIniDocument doc(folder / "p.vrz");
    doc.WriteString("S", "k", "\xC4\xEE\xEC"); // not UTF-8: taken as code page 1251
    EXPECT_EQ(doc.ReadString("S", "k", ""), "Дом");
    EXPECT_EQ(ReadBytes(folder / "p.vrz"), "[S]\r\nk=\xC4\xEE\xEC\r\n");
}

TEST(FileEncoding, CodePageTextThatIsValidUtf8WithoutLettersIsReadAsCyrillic)
{
    TTempFolder folder;
    WriteBytes(folder / "p.vrz", "[Alt]\r\nA_0=\xC2\xB9"
                                 "3\r\n");
    EXPECT_EQ(TIniDocument(folder / "p.vrz").ReadString("Alt", "A_0", ""), "В№3");
    // The pair C2 B9 is the same as above; only the Cyrillic letters after it change its reading
    // from "В№" to "¹".
    WriteBytes(folder / "p.vrz", "[Alt]\r\nA_0=\xC2\xB9"
                                 "3 Дом\r\n"); // a letter: UTF-8
    EXPECT_EQ(TIniDocument(folder / "p.vrz").ReadString("Alt", "A_0", ""), "¹3 Дом");
}

} // namespace
} // namespace vorsinta
