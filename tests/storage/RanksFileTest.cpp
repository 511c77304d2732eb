/*
 * Checks how ranks move between rows in memory and the [Index] section of a file, and how the
 * result text is built from the rows and the file together. Ind_Q_i holds the rank of row i and
 * Ind_A_i*j its rank for alternative j, so Ind_A_1*2 belongs to IndexA[2] of the second row. The
 * tests use a temporary folder, run the storage calls through a TIniDocument and compare fields,
 * bytes or lines. The rows come from a small owner that hands out the raw pointers those calls
 * take.
 */
#include "storage/RanksFile.h"

#include "testkit/SystemCallCounter.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vorsinta {
namespace {

using testkit::ReadBytes;
using testkit::TSystemCallCounter;
using testkit::TTempFolder;
using testkit::WriteBytes;

// Owns the elements and lends them out as raw pointers, so what Rows() returns must not be used
// after this object is gone.
class TRows {
public:
    explicit TRows(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            // Each element has its own heap block, so the pointers in FRows stay valid when FOwned
            // grows and moves its unique_ptrs.
            FOwned.push_back(std::make_unique<TSolElem>("Критерий " + std::to_string(i)));
            FRows.push_back(FOwned.back().get());
        }
    }
    const std::vector<TSolElem*>& Rows() const { return FRows; }
    TSolElem& operator[](std::size_t i) { return *FRows[i]; }

private:
    std::vector<std::unique_ptr<TSolElem>> FOwned;
    std::vector<TSolElem*> FRows;
};

TEST(LoadRanks, TakesStoredIntegersAndOneForWhatIsNoRank)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    // 07 reads as 7 and $A as hexadecimal 10. Ind_A_1*2 and all keys of row 2 are left out, to
    // show what missing keys give.
    WriteBytes(path, "[Index]\r\n"
                     "Ind_Q_0=07\r\n"
                     "Ind_A_0*0=abc\r\n"
                     "Ind_A_0*1=11\r\n"
                     "Ind_A_0*2=$A\r\n"
                     "Ind_Q_1=0\r\n"
                     "Ind_A_1*0=-3\r\n"
                     "Ind_A_1*1=2147483647\r\n"
                     "Ind_A_1*3=4\r\n");
    const TIniDocument doc(path);
    TRows rows(3);
    rows[0].IndexA[3] = 9; // beyond the three alternatives: not read
    LoadRanks(rows.Rows(), 3, doc);

    EXPECT_EQ(rows[0].IndexQ, 7);
    EXPECT_EQ(rows[0].IndexA[0], 1);  // not an integer
    EXPECT_EQ(rows[0].IndexA[1], 11); // above 10: kept as stored
    EXPECT_EQ(rows[0].IndexA[2], 10);
    EXPECT_EQ(rows[0].IndexA[3], 9);
    EXPECT_EQ(rows[1].IndexQ, 1);    // 0 cannot be scored
    EXPECT_EQ(rows[1].IndexA[0], 1); // nor can -3
    EXPECT_EQ(rows[1].IndexA[1], 2147483647);
    EXPECT_EQ(rows[1].IndexA[2], 1); // missing
    EXPECT_EQ(rows[2].IndexQ, 1);    // a row the file has nothing of
}

TEST(LoadRanks, MissingFileGivesEveryRankOne)
{
    TTempFolder folder;
    TRows rows(2);
    // Set to something other than 1 first, so that the checks tell a rank reset to 1 from one left
    // alone.
    rows[1].IndexQ = 5;
    rows[1].IndexA[1] = 5;
    LoadRanks(rows.Rows(), 2, TIniDocument(folder / "Нет.vrz"));
    EXPECT_EQ(rows[1].IndexQ, 1);
    EXPECT_EQ(rows[1].IndexA[1], 1);
}

TEST(SaveRanks, WritesInRowOrderInOneReplacementAndKeepsKeysBeyondTheCounts)
{
    TTempFolder folder;
    const std::string before = "[Alt]\r\nCount=3\r\n"
                               "[Index]\r\nInd_Q_0=2\r\nInd_A_0*3=4\r\nInd_A_1*3=6\r\n";
    const auto batched = folder / "Пакет.vrz";
    const auto single = folder / "Поодиночке.vrz";
    WriteBytes(batched, before);
    WriteBytes(single, before);

    TRows rows(2);
    rows[0].IndexQ = 3;
    // Only the first three ranks lie within the count passed to SaveRanks. The sevens must not
    // reach the file, where Ind_A_0*3 keeps its 4.
    rows[0].IndexA = {1, 2, 3, 7, 7, 7, 7, 7, 7, 7};
    rows[1].IndexQ = 10;
    rows[1].IndexA = {4, 5, 6, 7, 7, 7, 7, 7, 7, 7};
    TIniDocument doc(batched);
    {
        // The counter lives only around SaveRanks, so the single writes further down are not
        // counted. Eight values must cost one rename.
        TSystemCallCounter calls;
        SaveRanks(rows.Rows(), 3, doc);
        EXPECT_EQ(TSystemCallCounter::Renames, 1);
    }

    // The same writes one by one, in the order the rows and alternatives come.
    TIniDocument oneByOne(single);
    const std::vector<std::pair<std::string, int32_t>> writes = {
        {"Ind_Q_0", 3},  {"Ind_A_0*0", 1}, {"Ind_A_0*1", 2}, {"Ind_A_0*2", 3},
        {"Ind_Q_1", 10}, {"Ind_A_1*0", 4}, {"Ind_A_1*1", 5}, {"Ind_A_1*2", 6}};
    for (const auto& [key, value] : writes) {
        oneByOne.WriteInteger("Index", key, value);
    }
    EXPECT_EQ(ReadBytes(batched), ReadBytes(single));
    // Ind_Q_0 was there already and changes in its old place; the seven new keys follow at the end
    // of the section in the order written.
    EXPECT_EQ(ReadBytes(batched), "[Alt]\r\nCount=3\r\n"
                                  "[Index]\r\nInd_Q_0=3\r\nInd_A_0*3=4\r\nInd_A_1*3=6\r\n"
                                  "Ind_A_0*0=1\r\nInd_A_0*1=2\r\nInd_A_0*2=3\r\n"
                                  "Ind_Q_1=10\r\nInd_A_1*0=4\r\nInd_A_1*1=5\r\nInd_A_1*2=6\r\n");

    // A fourth alternative again finds the ranks it had.
    TRows reloaded(2);
    LoadRanks(reloaded.Rows(), 4, doc);
    EXPECT_EQ(reloaded[0].IndexA[3], 4);
    EXPECT_EQ(reloaded[1].IndexA[3], 6);
}

TEST(SaveRanks, FailedWriteRaisesTheErrorAndLeavesNothing)
{
    TTempFolder folder;
    const auto path = folder / "Нет папки" / "Задача.vrz";
    TIniDocument doc(path);
    TRows rows(2);
    EXPECT_THROW(SaveRanks(rows.Rows(), 2, doc), EIniWriteError);
    EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

TEST(ShowResult, ReadsTheNamesFromTheDocumentAtEveryCall)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    WriteBytes(path, "[Alt]\r\nA_0=  Дом \t\r\nA_1=Сад\r\nCount=2\r\n");
    const TIniDocument doc(path);
    TRows rows(2);
    rows[0].IndexA = {1, 2, 1, 1, 1, 1, 1, 1, 1, 1};
    rows[1].IndexQ = 2;
    rows[1].IndexA = {2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::vector<std::string> lines = {"старая строка"};
    ShowResult(rows.Rows(), 2, doc, lines, ",");
    // The figures agree with reciprocal ranks scaled to add up to 1: with row 0 at rank 1 the rows
    // weigh 2/3 and 1/3, so the first name gets 2/3*2/3 + 1/3*1/3 = 5/9. The old line is replaced,
    // and the blanks and the tab around the stored name are gone.
    EXPECT_EQ(lines, (std::vector<std::string>{"Дом      55,56%", "Сад      44,44%", "",
                                               "Лучший выбор : Дом"}));

    // Renamed by another page, and the first name gone: the next result shows it.
    WriteBytes(path, "[Alt]\r\nA_1=Огород\r\nCount=2\r\n");
    ShowResult(rows.Rows(), 2, doc, lines, ".");
    // A missing name leaves an empty text, but the alternative keeps its line and its share.
    EXPECT_EQ(lines, (std::vector<std::string>{"      55.56%", "Огород      44.44%", "",
                                               "Лучший выбор : "}));
}

} // namespace
} // namespace vorsinta
