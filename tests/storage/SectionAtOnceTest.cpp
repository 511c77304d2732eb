/*
 * Holds the operations on a whole section to the results of the single ones. A table of file
 * contents drives the parameterised tests: ReadStrings must give what ReadString gives key by key,
 * and WriteSection must leave the same bytes as EraseSection followed by a WriteString for each
 * entry. The single operations thus serve as the expected values, and few results are spelled out.
 * A last test covers both section calls inside an open write batch.
 */
#include "storage/IniDocument.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vorsinta {
namespace {

using testkit::ReadBytes;
using testkit::TTempFolder;
using testkit::WriteBytes;

using TEntries = std::vector<std::pair<std::string, std::string>>;

// Files the section operations must treat exactly as the single reads and writes do.
struct TFileCase {
    const char* Name;
    std::string Bytes;  // empty: no file
};

// The second file packs the awkward forms together: blanks around key and value, a key line
// without an equals sign, keys given twice, a quoted value, a line starting with a semicolon, and
// the section again in other letters.
const TFileCase kFiles[] = {
    {"missing", ""},
    {"crlf_section_in_the_middle_twice",
     "[Alt]\r\nCount=2\r\n[QualM]\r\n  q_0*Q_1 = 5 \r\n\r\nA_0*A_1&Q_0\r\nA_0*A_1&Q_0=4\r\n"
     "k=\"quoted\"\r\nk=second\r\n;c=1\r\n\r\n[Qual]\r\nCount=2\r\n[qualm]\r\nQ_0*Q_2=9\r\n"},
    {"lf_only_without_last_break", "[QualM]\nQ_0*Q_1=3\n[Index]\nInd_Q_0=2"},
    {"code_page_1251", "[QualM]\r\nQ_0*Q_1=\xC4\xEE\xEC\r\n[Alt]\r\nA_0=\xD1\xE0\xE4\r\n"},
    {"utf8_with_mark", "\xEF\xBB\xBF[QualM]\r\nQ_0*Q_1=Дом\r\n"},
};

class SectionAtOnce : public ::testing::TestWithParam<TFileCase> {
protected:
    // Writes the bytes afresh at each call, so a test may ask for the same name again. A case
    // without bytes writes nothing and leaves the path as it is.
    std::filesystem::path Prepared(const std::string& name) const
    {
        const auto path = FFolder / name;
        if (!GetParam().Bytes.empty()) {
            WriteBytes(path, GetParam().Bytes);
        }
        return path;
    }

    TTempFolder FFolder;
};

TEST_P(SectionAtOnce, ReadStringsGivesWhatEachReadStringGives)
{
    const TIniDocument doc(Prepared("a.vrz"));
    // The keys include one that only the second [qualm] holds (Q_0*Q_2), one in other letters (K),
    // one padded with blanks, and some no file has.
    const std::vector<std::string> keys = {"Q_0*Q_1", "A_0*A_1&Q_0", "k",      "K",
                                           "Q_0*Q_2", " ;c ",        "Нет", "missing"};
    std::vector<std::string> single;
    for (const std::string& key : keys) {
        single.push_back(doc.ReadString("QualM", key, "def"));
    }
    EXPECT_EQ(doc.ReadStrings("QualM", keys, "def"), single);
    // The section name is also matched with blanks around it and in other letters.
    EXPECT_EQ(doc.ReadStrings(" qualm ", {"Q_0*Q_1"}, "def")[0], single[0]);
    const TIniDocument::TReadSnapshot snapshot(doc);
    EXPECT_EQ(doc.ReadStrings("QualM", keys, "def"), single);
}

TEST_P(SectionAtOnce, WriteSectionLeavesWhatTheSingleWritesLeave)
{
    const std::vector<TEntries> entrySets = {
        {},
        {{"Q_0*Q_1", "1"}, {"Q_0*Q_2", "7"}, {"A_0*A_1&Q_0", "1"}},
        // The same key again in other letters, a value that reads the same, line breaks,
        // text that code page 1251 holds and text it does not.
        {{"k", " 1"}, {"Ключ", "Дом"}, {"K", "1 "}, {"k", "2"}, {"x", "a\r\nb\nc"}, {"y", "Ω"}},
    };
    for (std::size_t set = 0; set < entrySets.size(); ++set) {
        SCOPED_TRACE(set);
        TIniDocument atOnce(Prepared("at-once.vrz"));
        TIniDocument oneByOne(Prepared("one-by-one.vrz"));
        atOnce.WriteSection("QualM", entrySets[set]);
        // WriteSection replaces the section, so old keys that are not among the entries have to go
        // before the single writes. With the empty set, only this erasing remains.
        oneByOne.EraseSection("QualM");
        for (const auto& [key, value] : entrySets[set]) {
            oneByOne.WriteString("QualM", key, value);
        }
        const bool written = std::filesystem::exists(oneByOne.FileName());
        // Whether a file exists at all must agree too, and stopping here keeps ReadBytes from
        // being asked for a missing one.
        ASSERT_EQ(std::filesystem::exists(atOnce.FileName()), written);
        if (written) {
            EXPECT_EQ(ReadBytes(atOnce.FileName()), ReadBytes(oneByOne.FileName()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SectionAtOnce, ::testing::ValuesIn(kFiles),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(SectionAtOnce, ReadStringsInABatchSeesTheBatchsWrites)
{
    TTempFolder folder;
    TIniDocument doc(folder / "a.vrz");
    TIniDocument::TWriteBatch batch(doc);
    doc.WriteSection("QualM", {{"Q_0*Q_1", "5"}});
    EXPECT_EQ(doc.ReadStrings("QualM", {"Q_0*Q_1", "Q_0*Q_2"}, "1"),
              (std::vector<std::string>{"5", "1"}));
    // The batch answers reads from its pending writes, while the disk sees nothing until Commit.
    EXPECT_FALSE(std::filesystem::exists(doc.FileName()));
    batch.Commit();
    EXPECT_EQ(ReadBytes(doc.FileName()), "[QualM]\r\nQ_0*Q_1=5\r\n");
}

}  // namespace
}  // namespace vorsinta
