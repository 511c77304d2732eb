/*
 * Checks reading and writing a problem's ini file against exact bytes in temporary folders. The
 * reading tests lay down bytes, build a TProblemReading from a TIniDocument and query it for
 * names, ranks and judgements, including missing or malformed keys. The write tests pass a
 * document to the writing functions, then compare the raw file or read it again.
 * TSystemCallCounter's static counts show how many reads, renames and fsyncs this took.
 */
#include "storage/ProblemFile.h"

#include "testkit/SystemCallCounter.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorsinta {
namespace {

using testkit::ReadBytes;
using testkit::TSystemCallCounter;
using testkit::TTempFolder;
using testkit::WriteBytes;

const std::filesystem::path GoldenProblem =
    std::filesystem::path(VORSINTA_TEST_DATA) / "problem-2x2.vrz";

// Joins number and name, so a gap in the numbering and an empty name both show: "3:" is entry 3
// with no name.
std::vector<std::string> NamesOf(const std::vector<TNumberedName>& listed)
{
    std::vector<std::string> names;
    for (const TNumberedName& name : listed) {
        names.push_back(std::to_string(name.Number) + ":" + name.Name);
    }
    return names;
}

TEST(ProblemReading, GivesEveryValueOfAPageFromOneReadOfTheFile)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    // The section is "[alt]" here and "[Alt]" in other tests; both are found. A_1 is missing, and
    // Count disagrees with the number of A_ keys on purpose.
    WriteBytes(path, "[alt]\r\nA_0= \x01 Дом\t\r\nA_2=***НЕТ***\r\nA_3=\r\nA_10=Сад\r\nA_11=Лес\r\n"
                     "Count=7\r\n[Index]\r\nInd_Q_1=0\r\nInd_A_1*2=12\r\nInd_A_0*0=x\r\n"
                     "[QualM]\r\nQ_0*Q_1=07\r\nA_0*A_1&Q_2=$1A\r\n");
    const TIniDocument doc(path);
    TSystemCallCounter calls;
    const TProblemReading problem(doc);
    // Count comes from the stored key, not from counting names: 7, though five A_ keys exist.
    EXPECT_EQ(problem.Count(TNameList::Alternatives), 7);
    EXPECT_EQ(problem.Count(TNameList::Criteria), 0);
    EXPECT_EQ(problem.Name(TNameList::Alternatives, 0), "Дом"); // code 32 or less trimmed
    EXPECT_EQ(problem.Name(TNameList::Alternatives, 1), "");
    EXPECT_EQ(problem.Name(TNameList::Alternatives, 2), "***НЕТ***");
    // The list loader: keys 0 to 10, trimmed only of blanks, skipping the missing and "***НЕТ***".
    EXPECT_EQ(NamesOf(problem.ListedNames(TNameList::Alternatives)),
              (std::vector<std::string>{"0:\x01 Дом", "3:", "10:Сад"}));
    EXPECT_TRUE(problem.ListedNames(TNameList::Criteria).empty());
    // Ranks and judgements as stored, 1 for what is missing or no integer.
    EXPECT_EQ(problem.CriterionRank(0), 1);
    // A stored 0 is returned as it is; the default 1 does not replace it.
    EXPECT_EQ(problem.CriterionRank(1), 0);
    EXPECT_EQ(problem.AlternativeRank(1, 2), 12);
    EXPECT_EQ(problem.AlternativeRank(0, 0), 1);
    EXPECT_EQ(problem.Judgement({0, 1, std::nullopt}), 7);
    // A third index selects the key A_0*A_1&Q_2, without one it is Q_0*Q_1. "$1A" is hexadecimal:
    // 1 * 16 + 10 = 26.
    EXPECT_EQ(problem.Judgement({0, 1, 2}), 26);
    EXPECT_EQ(problem.Judgement({0, 1, 0}), 1);
    EXPECT_EQ(TSystemCallCounter::Reads, 1);
}

TEST(ProblemReading, OfAMissingFileGivesEveryDefault)
{
    TTempFolder folder;
    // The document is a temporary, destroyed at the end of this statement, so the reading must not
    // refer back to it in the queries below.
    const TProblemReading problem(TIniDocument(folder / "Нет.vrz"));
    EXPECT_EQ(problem.Count(TNameList::Criteria), 0);
    EXPECT_EQ(problem.Name(TNameList::Criteria, 0), "");
    EXPECT_TRUE(problem.ListedNames(TNameList::Alternatives).empty());
    EXPECT_EQ(problem.CriterionRank(0), 1);
}

TEST(ProblemFileWrites, MakeOneReplacementAndNoneWhenTheBytesStay)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    // Code page 1251: "Цена".
    const std::string before =
        "[Index]\r\nInd_Q_0=2\r\n[Qual]\r\nQ_0=\xD6\xE5\xED\xE0\r\nCount=1\r\n";
    WriteBytes(path, before);
    TIniDocument doc(path);
    TSolElem row("Цена");
    row.IndexQ = 2;
    TSystemCallCounter calls;
    // What the file holds already: nothing is written.
    WriteNameList(doc, TNameList::Criteria, {"Цена"});
    WriteRanks(doc, {&row}, 0);
    EXPECT_EQ(TSystemCallCounter::Renames, 0);
    EXPECT_EQ(TSystemCallCounter::Fsyncs, 0);
    EXPECT_EQ(ReadBytes(path), before);

    // Three changes share one rename: Q_0 gets a new value, Q_1 goes in before Count, and Count
    // rises from 1 to 2.
    WriteNameList(doc, TNameList::Criteria, {"Дом", "Сад"});
    EXPECT_EQ(TSystemCallCounter::Renames, 1);
    EXPECT_EQ(ReadBytes(path), "[Index]\r\nInd_Q_0=2\r\n[Qual]\r\nQ_0=\xC4\xEE\xEC\r\n"
                               "Q_1=\xD1\xE0\xE4\r\nCount=2\r\n"); // stays in code page 1251
}

TEST(ProblemFileWrites, JudgementsReplaceTheSectionInTheirOrder)
{
    TTempFolder folder;
    const auto path = folder / "Задача.vrz";
    WriteBytes(path, "[QualM]\r\nold=1\r\n[Alt]\r\nCount=2\r\n");
    TIniDocument doc(path);
    // The new section lands after [Alt], and its keys keep the order given, unsorted. A judgement
    // of 1 is written too, although a missing key also reads as 1.
    WriteJudgements(doc, {{{0, 2, std::nullopt}, 5}, {{0, 1, 3}, 1}});
    EXPECT_EQ(ReadBytes(path), "[Alt]\r\nCount=2\r\n[QualM]\r\nQ_0*Q_2=5\r\nA_0*A_1&Q_3=1\r\n");
}

TEST(ProblemFileWrites, TemplateSectionsDropTheJudgementsAndGiveThreeAlternatives)
{
    TTempFolder folder;
    const auto path = folder / "Шаблон.vrt";
    WriteBytes(path, ReadBytes(GoldenProblem));
    TIniDocument doc(path);
    TSystemCallCounter calls;
    WriteTemplateSections(doc);
    EXPECT_EQ(TSystemCallCounter::Renames, 1);
    const TProblemReading problem(doc);
    EXPECT_EQ(
        NamesOf(problem.ListedNames(TNameList::Alternatives)),
        (std::vector<std::string>{"0:Первый вариант", "1:Второй вариант", "2:Третий вариант"}));
    EXPECT_EQ(problem.Count(TNameList::Alternatives), 3);
    // 1 is also what a missing judgement gives, so the search for "QualM" below is what proves the
    // section is gone.
    EXPECT_EQ(problem.Judgement({0, 1, std::nullopt}), 1);
    EXPECT_EQ(ReadBytes(path).find("QualM"), std::string::npos);
    EXPECT_EQ(problem.Name(TNameList::Criteria, 1), "Критерий номер 2");
    // Rank 3 differs from the default 1, so it shows that the criteria ranks survive.
    EXPECT_EQ(problem.CriterionRank(1), 3);
}

} // namespace
} // namespace vorsinta
