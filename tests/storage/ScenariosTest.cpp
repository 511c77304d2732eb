/*
 * Checks how one problem file carries several sets of ranks, called scenarios, over one shared
 * list of alternatives and criteria. The tests write a problem into a temporary folder, change it
 * through the scenario functions and read it back, as ranks or as raw bytes. Ranks are made from a
 * small seed, so a scenario can be recognised by its first importance, which is seed + 1 for the
 * seeds used here. The current scenario's ranks stand in the Index section, so switching has to
 * move ranks, and writing ranks affects the current scenario alone. Two tables repeat their checks
 * over list edits and over sections written by hand.
 */
#include "storage/Scenarios.h"

#include "model/TSolElem.h"
#include "storage/IniEncoding.h"
#include "storage/Judgements.h"
#include "storage/ProblemFile.h"
#include "storage/ProblemStore.h"

#include "testkit/DataFolderAt.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorsinta {
namespace {

using testkit::ReadBytes;
using testkit::TTempFolder;
using testkit::WriteBytes;

// A problem of three alternatives and three criteria, its ranks made from seed so that each
// scenario's differ.
void WriteProblem(TIniDocument& problem, int seed)
{
    // The names go in before the ranks, because RanksOf takes the size of its matrices from the
    // counts in the file. A second call on the same problem writes the same names again and
    // replaces the ranks of the current scenario.
    WriteNameList(problem, TNameList::Alternatives, {"Центр", "Окраина", "Деревня"});
    WriteNameList(problem, TNameList::Criteria, {"Цена", "Дорога", "Тишина"});
    NormaliseJudgements(problem);
    std::vector<std::unique_ptr<TSolElem>> owned;
    std::vector<TSolElem*> rows;
    for (int i = 0; i < 3; ++i) {
        owned.push_back(std::make_unique<TSolElem>("К"));
        // Both formulas stay within 1 to 10. Seed 4 gives the importances 5, 6 and 7, and its
        // first row starts with (12 + 0 + 0) % 10 + 1 = 3, followed by 4 and 5.
        owned.back()->IndexQ = (seed + i) % 10 + 1;
        for (int j = 0; j < 3; ++j) {
            owned.back()->IndexA[static_cast<std::size_t>(j)] = (seed * 3 + i * 2 + j) % 10 + 1;
        }
        // rows holds plain pointers to the elements of owned, so owned must live until WriteRanks
        // returns.
        rows.push_back(owned.back().get());
    }
    WriteRanks(problem, rows, 3);
}

// The ranks of every scenario as the matrix page would load them for the file's counts.
std::vector<TScenarioRanks> RanksOf(const TIniDocument& problem)
{
    // The counts are those in the file at the moment of the call, so after a criterion is deleted
    // the ranks are asked for with the new size.
    const TProblemReading reading(problem);
    return ReadScenarioRanks(problem, ReadScenarioList(problem), reading.Count(TNameList::Criteria),
                             reading.Count(TNameList::Alternatives));
}

void ExpectSameRanks(const TRankMatrix& actual, const TRankMatrix& expected)
{
    // Two separate expectations show in a failure whether the importances or the ranks of the
    // alternatives differ.
    EXPECT_EQ(actual.Importance, expected.Importance);
    EXPECT_EQ(actual.Rank, expected.Rank);
}

// Adds lines written by hand (UTF-8) at the end of a problem the program wrote, in its code page.
void AppendByHand(const TIniDocument& problem, const std::string& lines)
{
    // The lines have to begin with a section header, or they would continue the last section of
    // the file. They must also fit code page 1251, since value() needs a result.
    WriteBytes(problem.FileName(),
               ReadBytes(problem.FileName()) + InEncoding(lines, TTextEncoding::Cp1251).value());
}

// A problem of three scenarios "Основной", "Жена", "Без цены" with different ranks; the
// last one current.
void WriteThreeScenarios(TIniDocument& problem)
{
    // AddScenario copies the current ranks and makes the copy current, so the WriteProblem after
    // it overwrites the copy alone. The first importances end as 1, 2 and 3, with index 2 current.
    // Writing seed 1 before the first AddScenario would replace the ranks of the first scenario
    // instead.
    WriteProblem(problem, 0);
    AddScenario(problem, "Жена");
    WriteProblem(problem, 1);
    AddScenario(problem, "Без цены");
    WriteProblem(problem, 2);
}

TEST(Scenarios, AFileOfTodayHoldsOneScenarioAndIsNotWritten)
{
    // Reading, switching to the scenario that is already current and dropping others where there
    // are none must leave a file without scenario sections alone. Comparing bytes also catches a
    // rewrite that keeps the values but changes the layout.
    TTempFolder folder;
    TIniDocument problem(folder / "p.vrz");
    WriteProblem(problem, 4);
    const std::string bytes = ReadBytes(problem.FileName());

    const TScenarioList list = ReadScenarioList(problem);
    // Nothing in the file names its only scenario, so the list supplies the default name.
    ASSERT_EQ(list.Names(), std::vector<std::string>{"Основной"});
    EXPECT_EQ(list.Current, 0u);
    ASSERT_EQ(RanksOf(problem).size(), 1u);
    EXPECT_EQ(RanksOf(problem)[0].Matrix.Importance, (std::vector<int32_t>{5, 6, 7}));
    SwitchScenario(problem, 0);
    DropOtherScenarios(problem);
    EXPECT_EQ(ReadBytes(problem.FileName()), bytes);
}

TEST(Scenarios, AddingCopiesTheCurrentRanksAndRemovingTheCurrentMakesTheNextCurrent)
{
    // The steps build on each other: four scenarios are made, one is renamed, and three removals
    // lead down to the last one.
    TTempFolder folder;
    TIniDocument problem(folder / "p.vrz");
    WriteThreeScenarios(problem);
    // Taken before the changes below and kept as the expected values for the rest of the test.
    std::vector<TScenarioRanks> ranks = RanksOf(problem);
    ASSERT_EQ(ReadScenarioList(problem).Names(),
              (std::vector<std::string>{"Основной", "Жена", "Без цены"}));
    EXPECT_EQ(ReadScenarioList(problem).Current, 2u);
    EXPECT_EQ(ranks[0].Matrix.Importance, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(ranks[1].Matrix.Importance, (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(ranks[2].Matrix.Importance, (std::vector<int32_t>{3, 4, 5}));

    AddScenario(problem, "Копия");
    // The copy goes to the end of the list, index 3, and is current at once. Its ranks must equal
    // those of index 2, which was current before the call.
    EXPECT_EQ(ReadScenarioList(problem).Current, 3u);
    ExpectSameRanks(RanksOf(problem)[3].Matrix, ranks[2].Matrix);

    RenameScenario(problem, 1, "Муж");
    EXPECT_EQ(ReadScenarioList(problem).Names()[1], "Муж");

    SwitchScenario(problem, 1);
    RemoveScenario(problem, 1); // the current one: "Без цены" after it becomes current
    const TScenarioList left = ReadScenarioList(problem);
    EXPECT_EQ(left.Names(), (std::vector<std::string>{"Основной", "Без цены", "Копия"}));
    // "Муж" stood at index 1, so "Без цены" moves from index 2 to 1. It must bring its own ranks
    // into Index, where the first importance is then 3.
    EXPECT_EQ(left.Current, 1u);
    ExpectSameRanks(RanksOf(problem)[0].Matrix, ranks[0].Matrix);
    ExpectSameRanks(RanksOf(problem)[1].Matrix, ranks[2].Matrix);
    EXPECT_EQ(TProblemReading(problem).CriterionRank(0), 3); // Index holds the current ranks

    // This is "Копия", which is not current, so index 1 stays current for the next removal.
    RemoveScenario(problem, 2);
    RemoveScenario(problem, 1); // the current and last one: the one before it becomes current
    EXPECT_EQ(ReadScenarioList(problem).Names(), std::vector<std::string>{"Основной"});
    EXPECT_EQ(TProblemReading(problem).CriterionRank(0), 1);
    EXPECT_EQ(ReadBytes(problem.FileName()).find("Scenario"), std::string::npos)
        << "one scenario of the first name needs no sections";
    // A problem keeps at least one scenario, so removing the only one is refused with an
    // exception.
    EXPECT_THROW(RemoveScenario(problem, 0), std::logic_error);
}

TEST(Scenarios, AtMostNineAndRenamingTheOnlyOneKeepsItsName)
{
    // A single scenario with a name of its own must have that name stored, unlike one with the
    // default name. The loop then adds eight more, k from 2 to 9, which reaches the limit of nine,
    // and the tenth has to throw.
    TTempFolder folder;
    TIniDocument problem(folder / "p.vrz");
    WriteProblem(problem, 0);
    RenameScenario(problem, 0, "Мой");
    EXPECT_EQ(ReadScenarioList(problem).Names(), std::vector<std::string>{"Мой"});
    for (int k = 2; k <= 9; ++k) {
        AddScenario(problem, "С" + std::to_string(k));
    }
    EXPECT_EQ(ReadScenarioList(problem).Scenarios.size(), 9u);
    EXPECT_THROW(AddScenario(problem, "Десятый"), std::logic_error);
}

TEST(Scenarios, SwitchingThereAndBackGivesTheOriginalBytes)
{
    TTempFolder folder;
    TIniDocument problem(folder / "p.vrz");
    WriteThreeScenarios(problem);
    // A comment written by hand among the ranks travels with them.
    WriteBytes(problem.FileName(),
               SetIniEntry(ReadBytes(problem.FileName()), "Index", "; заметка", "о ценах"));
    // Taken after the note is added, so the comparisons below cover the comment line as well as
    // the ranks.
    const std::string original = ReadBytes(problem.FileName());
    const std::vector<TScenarioRanks> ranks = RanksOf(problem);

    // Each pass leaves index 2, which is current at the start, and returns to it. Equal bytes
    // demand more than equal ranks: the order of sections, the comment and the line ends have to
    // come back too.
    for (std::size_t target : {0u, 1u}) {
        SwitchScenario(problem, target);
        EXPECT_EQ(ReadScenarioList(problem).Current, target);
        ExpectSameRanks(RanksOf(problem)[target].Matrix, ranks[target].Matrix);
        EXPECT_EQ(TProblemReading(problem).CriterionRank(0), ranks[target].Matrix.Importance[0]);
        SwitchScenario(problem, 2);
        EXPECT_EQ(ReadBytes(problem.FileName()), original);
    }
    // Here the way back leads through another scenario, so ranks are moved a second time before
    // the starting one is current again.
    SwitchScenario(problem, 0);
    SwitchScenario(problem, 1);
    SwitchScenario(problem, 2);
    EXPECT_EQ(ReadBytes(problem.FileName()), original);
}

// The list operations as the alternatives and criteria pages make them: the names rewritten,
// the judgements rebuilt. They touch no ranks, so every scenario must end as a problem that
// held only that scenario would end.
struct TListOperation {
    // Becomes the end of the test's name, so it may hold only ASCII letters, digits and
    // underscores and must be unique in the table.
    const char* Name;
    // Runs on the problem of three scenarios and again on each problem of one, so it must make the
    // same edit whatever scenarios the file has.
    std::function<void(TIniDocument&)> Apply;
};

void WriteList(TIniDocument& problem, TNameList list, const std::vector<std::string>& names)
{
    WriteNameList(problem, list, names);
    NormaliseJudgements(problem);
}

class ListOperationTable : public ::testing::TestWithParam<TListOperation> {};

TEST_P(ListOperationTable, LeavesEveryScenarioAsAProblemOfThatScenarioAlone)
{
    // Scenario s of the shared file was written with seed s, and so is the file that holds it
    // alone. After the same edit both must give equal matrices, so an edit that disturbed a
    // scenario other than the current one would show here.
    TTempFolder folder;
    TIniDocument problem(folder / "three.vrz");
    WriteThreeScenarios(problem);
    GetParam().Apply(problem);
    const std::vector<TScenarioRanks> after = RanksOf(problem);
    // Stops the test on a wrong size, since the loop indexes after up to 2.
    ASSERT_EQ(after.size(), 3u);

    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        TIniDocument alone(folder / ("alone" + std::to_string(s) + ".vrz"));
        WriteProblem(alone, s);
        GetParam().Apply(alone);
        ExpectSameRanks(after[static_cast<std::size_t>(s)].Matrix, RanksOf(alone)[0].Matrix);
        EXPECT_EQ(TProblemReading(problem).ListedNames(TNameList::Alternatives).size(),
                  TProblemReading(alone).ListedNames(TNameList::Alternatives).size());
        EXPECT_EQ(TProblemReading(problem).Count(TNameList::Criteria),
                  TProblemReading(alone).Count(TNameList::Criteria));
    }
}

// The deletions take the middle name, so the last one moves from index 2 to 1, and the additions
// bring a name for which no ranks were written. The table states no expected values, because the
// problems of one scenario supply them.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, ListOperationTable,
    ::testing::Values(
        TListOperation{
            "AlternativeAdded",
            [](TIniDocument& p) {
                WriteList(p, TNameList::Alternatives, {"Центр", "Окраина", "Деревня", "Дача"});
            }},
        TListOperation{"AlternativeDeleted",
                       [](TIniDocument& p) {
                           WriteList(p, TNameList::Alternatives, {"Центр", "Деревня"});
                       }},
        TListOperation{"AlternativeRenamed",
                       [](TIniDocument& p) {
                           WriteList(p, TNameList::Alternatives, {"Центр", "Пригород", "Деревня"});
                       }},
        TListOperation{"CriterionAdded",
                       [](TIniDocument& p) {
                           WriteList(p, TNameList::Criteria, {"Цена", "Дорога", "Тишина", "Школа"});
                       }},
        TListOperation{"CriterionDeleted",
                       [](TIniDocument& p) {
                           WriteList(p, TNameList::Criteria, {"Цена", "Тишина"});
                       }},
        TListOperation{"CriterionRenamed",
                       [](TIniDocument& p) {
                           WriteList(p, TNameList::Criteria, {"Стоимость", "Дорога", "Тишина"});
                       }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Scenarios, ATemplateKeepsTheCurrentScenarioAlone)
{
    TTempFolder folder;
    // Set up before the first ProblemFilePath call, as the paths below are asked for by name
    // alone.
    testkit::TDataFolderAt data(folder.Path());
    TIniDocument problem(ProblemFilePath("Дом"));
    WriteThreeScenarios(problem);
    // Index 1 is neither the first scenario nor the last, so a template that kept either end would
    // fail on the rank below.
    SwitchScenario(problem, 1);
    SaveProblemAsTemplate("Дом");

    TIniDocument made(TemplateFilePath("Шаблон Дом"));
    EXPECT_EQ(ReadScenarioList(made).Names(), std::vector<std::string>{"Основной"});
    EXPECT_EQ(made.ReadInteger("Index", "Ind_Q_0", 0), 2); // the ranks of "Жена"
    EXPECT_EQ(ReadBytes(made.FileName()).find("Scenario"), std::string::npos);
    CreateProblemFromTemplate("Шаблон Дом");
    // "Дом" was written with three scenarios, so finding one shows that its file now comes from
    // the template.
    EXPECT_EQ(ReadScenarioList(TIniDocument(ProblemFilePath("Дом"))).Scenarios.size(), 1u);
}

// Scenario sections written by hand: read as far as they are sound, every operation still works.
struct THostileCase {
    const char* Name;
    std::string Sections;
    std::vector<std::string> Names;
    // Index into Names, not the number in the file. With Current=3 and only Name_3 usable, "Г" is
    // at index 0; with Current=2 after a dropped duplicate, "Б" is at index 1.
    std::size_t Current;
};

class HostileScenarioTable : public ::testing::TestWithParam<THostileCase> {};

TEST_P(HostileScenarioTable, ReadsWhatIsSoundAndNeverFails)
{
    const THostileCase& c = GetParam();
    TTempFolder folder;
    TIniDocument problem(folder / "p.vrz");
    WriteProblem(problem, 0);
    AppendByHand(problem, c.Sections);

    const TScenarioList list = ReadScenarioList(problem);
    EXPECT_EQ(list.Names(), c.Names);
    EXPECT_EQ(list.Current, c.Current);
    const std::vector<TScenarioRanks> ranks = RanksOf(problem);
    ASSERT_EQ(ranks.size(), c.Names.size());
    // Only the lower bound is checked, because a rank of 11 is kept as read.
    for (const TScenarioRanks& scenario : ranks) {
        for (const std::vector<int32_t>& row : scenario.Matrix.Rank) {
            for (int32_t rank : row) {
                EXPECT_GE(rank, 1); // a rank of 0 cannot be scored and is taken as 1
            }
        }
    }
    (void)CompareScenarios(ranks);

    for (std::size_t s = 0; s < list.Scenarios.size(); ++s) {
        SwitchScenario(problem, s);
    }
    // AddScenario throws at the limit, which the case of a hundred scenarios has already reached.
    // In either branch at least two scenarios exist afterwards, so the removal below never meets
    // the only one.
    if (list.Scenarios.size() < MostScenarios) {
        AddScenario(problem, "Новый");
    }
    RemoveScenario(problem, 0);
    EXPECT_FALSE(ReadScenarioList(problem).Scenarios.empty());
}

// Gives more scenarios than a problem may hold, with a current one beyond the limit. The table
// expects the first nine, "С0" to "С8", and index 0 instead of 50.
std::string HundredScenarios()
{
    std::string text = "[Scenarios]\r\nCount=100\r\nCurrent=50\r\n";
    for (int k = 0; k < 100; ++k) {
        text += "Name_" + std::to_string(k) + "=С" + std::to_string(k) + "\r\n";
    }
    return text;
}

// Without Count the names are ignored and the default scenario remains. Names that are missing,
// blank or equal but for case are skipped, and a Current of -7 falls back to 0.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, HostileScenarioTable,
    ::testing::Values(
        THostileCase{"NoCount", "[Scenarios]\r\nName_0=А\r\nName_1=Б\r\n", {"Основной"}, 0},
        THostileCase{"MissingAndEmptyNames",
                     "[Scenarios]\r\nCount=4\r\nCurrent=3\r\nName_1=  \r\nName_3=Г\r\n"
                     "[Scenario_0]\r\nInd_Q_0=7\r\n",
                     {"Г"},
                     0},
        THostileCase{"DuplicateNames",
                     "[Scenarios]\r\nCount=3\r\nCurrent=2\r\nName_0=Alpha\r\nName_1=ALPHA\r\n"
                     "Name_2=Б\r\n",
                     {"Alpha", "Б"},
                     1},
        THostileCase{"CurrentOutOfRange",
                     "[Scenarios]\r\nCount=2\r\nCurrent=-7\r\nName_0=А\r\nName_1=Б\r\n",
                     {"А", "Б"},
                     0},
        THostileCase{"HundredScenarios",
                     HundredScenarios(),
                     {"С0", "С1", "С2", "С3", "С4", "С5", "С6", "С7", "С8"},
                     0},
        THostileCase{"RanksZeroAndEleven",
                     "[Scenarios]\r\nCount=2\r\nCurrent=0\r\nName_0=А\r\nName_1=Б\r\n"
                     "[Scenario_1]\r\nInd_Q_0=0\r\nInd_A_0*0=11\r\nInd_A_0*1=0\r\nInd_Q_1=x\r\n",
                     {"А", "Б"},
                     0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(Scenarios, RanksOfElevenMakeAScenarioIncomparable)
{
    TTempFolder folder;
    TIniDocument problem(folder / "p.vrz");
    WriteProblem(problem, 0);
    AppendByHand(problem, "[Scenarios]\r\nCount=2\r\nCurrent=0\r\nName_0=А\r\nName_1=Б\r\n"
                          "[Scenario_1]\r\nInd_Q_0=0\r\nInd_A_0*0=11\r\n");
    // The importance of 0 is read as 1, but the rank of 11 is kept, so the comparison can still
    // see that it is out of range. It rules out its own scenario only; the one whose ranks stand
    // in Index stays comparable.
    const std::vector<TScenarioRanks> ranks = RanksOf(problem);
    EXPECT_EQ(ranks[1].Matrix.Importance[0], 1);
    EXPECT_EQ(ranks[1].Matrix.Rank[0][0], 11);
    const TScenarioComparison comparison = CompareScenarios(ranks);
    EXPECT_TRUE(comparison.Scenarios[0].Comparable);
    EXPECT_FALSE(comparison.Scenarios[1].Comparable);
}

} // namespace
} // namespace vorsinta
