#include "storage/IniDocument.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorsinta {
namespace {

using testkit::ReadBytes;
using testkit::TTempFolder;
using testkit::WriteBytes;

const std::filesystem::path HostileFolder = std::filesystem::path(VORSINTA_TEST_DATA) / "hostile";

std::vector<std::filesystem::path> HostileFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(HostileFolder)) {
        if (entry.path().extension() == ".vrz") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Every key the format has, for 11 alternatives and 11 criteria, read from the document.
std::vector<std::string> ReadTheWholeFormat(const TIniDocument& doc)
{
    std::vector<std::string> values;
    for (int i = 0; i < 11; ++i) {
        const std::string a = std::to_string(i);
        values.push_back(doc.ReadString("Alt", "A_" + a, "***НЕТ***"));
        values.push_back(doc.ReadString("Qual", "Q_" + a, "***НЕТ***"));
        values.push_back(std::to_string(doc.ReadInteger("Index", "Ind_Q_" + a, 1)));
        for (int j = 0; j < 11; ++j) {
            const std::string b = std::to_string(j);
            values.push_back(std::to_string(doc.ReadInteger("Index", "Ind_A_" + a + "*" + b, 1)));
            values.push_back(doc.ReadString("QualM", "A_" + a + "*A_" + b + "&Q_0", "1"));
        }
    }
    values.push_back(std::to_string(doc.ReadInteger("Alt", "Count", 0)));
    values.push_back(std::to_string(doc.ReadInteger("Qual", "Count", 0)));
    return values;
}

TEST(BadInput, HostileFilesReadWhatTheTextHolds)
{
    struct TExpected {
        const char* File;
        int32_t AlternativesCount;
        std::string FirstCriterion;
    };
    const std::vector<TExpected> expected = {
        {"counts-abc.vrz", 0, "Критерий номер 1"},
        {"counts-minus-5.vrz", -5, "Критерий номер 1"},
        {"counts-2147483647.vrz", 2147483647, "Критерий номер 1"},
        {"ranks-11.vrz", 3, "Цена"},
        // Not UTF-8 as a whole, so read as code page 1251; its own 1251 names come out right.
        {"mixed-encodings.vrz", 3, "Цена"},
        // The NUL byte stays in the value: the text holds it.
        {"nul-bytes.vrz", 3, std::string("Ц") + '\0' + "ена"},
        // UTF-16 is none of the encodings: its NUL-separated letters make no key.
        {"utf16.vrz", 0, "<none>"},
    };
    for (const TExpected& e : expected) {
        const TIniDocument doc(HostileFolder / e.File);
        EXPECT_EQ(doc.ReadInteger("Alt", "Count", 0), e.AlternativesCount) << e.File;
        EXPECT_EQ(doc.ReadString("Qual", "Q_0", "<none>"), e.FirstCriterion) << e.File;
    }
    for (const auto& path : HostileFiles()) {
        const TIniDocument doc(path);
        EXPECT_EQ(ReadTheWholeFormat(doc), ReadTheWholeFormat(doc)) << path;
    }
}

// A write into a broken file changes its one line and keeps every other byte, whatever the
// file holds, and the value written reads back.
TEST(BadInput, WriteIntoAHostileFileKeepsEveryOtherByte)
{
    std::vector<std::pair<std::string, std::string>> inputs = {
        {"lone_cr_lines_and_no_final_break", "[Alt]\rA_0=\xEC\rA_1=a\rCount=2"},
    };
    for (const auto& file : HostileFiles()) {
        inputs.emplace_back(file.filename().string(), ReadBytes(file));
    }
    for (const auto& [source, before] : inputs) {
        TTempFolder folder;
        const auto path = folder / "p.vrz";
        WriteBytes(path, before);
        TIniDocument doc(path);
        doc.WriteString("Alt", "A_1", "Новое имя");
        EXPECT_EQ(doc.ReadString("Alt", "A_1", ""), "Новое имя") << source;

        // Cut what both share at the start and at the end: what the write took away must
        // lie within one line, so that no other line lost or changed a byte.
        std::string after = ReadBytes(path);
        if (!before.ends_with('\n') && !before.ends_with('\r') && after.ends_with("\r\n")) {
            after.resize(after.size() - 2); // the line break a written file ends with
        }
        size_t prefix = 0;
        while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
            ++prefix;
        }
        size_t suffix = 0;
        while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
               before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
            ++suffix;
        }
        const std::string removed = before.substr(prefix, before.size() - prefix - suffix);
        EXPECT_EQ(removed.find_first_of("\r\n"), std::string::npos)
            << source << ": lost \"" << removed << '"';
    }
}

// A file marked UTF-8 that holds bytes of another encoding keeps its text, not its bytes:
// the stray bytes are read as code page 1251, and a write stores them as the UTF-8 of
// what they read as.
TEST(BadInput, WriteIntoAMarkedFileWithStrayBytesKeepsWhatItReads)
{
    TTempFolder folder;
    const auto path = folder / "p.vrz";
    WriteBytes(path, "\xEF\xBB\xBF[Alt]\r\nA_0=\xC4\xEE\xEC \xFF\r\nA_1=x\r\n");
    TIniDocument doc(path);
    EXPECT_EQ(doc.ReadString("Alt", "A_0", ""), "Дом я");
    doc.WriteString("Alt", "A_1", "y");
    EXPECT_EQ(doc.ReadString("Alt", "A_0", ""), "Дом я");
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF[Alt]\r\nA_0=Дом я\r\nA_1=y\r\n");

    // A name in such bytes is found before the write as after it.
    WriteBytes(path, "\xEF\xBB\xBF[\xD1]\r\n\xE4=\xFF\r\n");
    EXPECT_EQ(doc.ReadString("С", "д", ""), "я");
    doc.WriteString("С", "k", "1");
    EXPECT_EQ(doc.ReadString("С", "д", ""), "я");
}

TEST(BadInput, MegabyteLinesAndAFolderInThePlaceOfTheFile)
{
    TTempFolder folder;
    const std::string longLine(30 * 1024 * 1024, 'z'); // two of them stay below the size limit
    WriteBytes(folder / "long.vrz", "[S]\r\nlong=" + longLine + "\r\n" + longLine + "\r\nk=1\r\n");
    const TIniDocument doc(folder / "long.vrz");
    EXPECT_EQ(doc.ReadString("S", "long", ""), std::string(2047, 'z'));
    EXPECT_EQ(doc.ReadInteger("S", "k", 0), 1);
    EXPECT_EQ(doc.ReadInteger("S", "long", 7), 7);

    std::filesystem::create_directory(folder / "folder.vrz");
    const TIniDocument onFolder(folder / "folder.vrz");
    EXPECT_EQ(ReadTheWholeFormat(onFolder), ReadTheWholeFormat(TIniDocument(folder / "no.vrz")));
}

} // namespace
} // namespace vorsinta
