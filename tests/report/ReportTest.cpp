/*
 * Builds reports, mostly from the worked problem of three criteria and three alternatives, and
 * checks them both as data and as the HTML and CSV written from them. BuildReport turns rows and
 * names into shares, a best choice and, where the ranks allow it, analysis sections and a sweep;
 * ReportHtml and ReportCsv then only need that report. Expected texts come partly from literals
 * and partly from the functions that write the result and analysis lines, so the report must agree
 * with both. Scenarios are the one part that a test adds to a finished report itself.
 */
#include "report/Report.h"
#include "model/Scoring.h"
#include "report/ReportCsv.h"
#include "report/ReportHtml.h"
#include "testkit/TestKit.h"
#include "testkit/WorkedProblem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorsinta {
namespace {

// The problem is local and gone once the report is returned, so tests that compare with its rows
// or names make a second one. The default decimal comma also makes the CSV separate its fields by
// ';'.
TReport WorkedReport(std::string_view decimalSeparator = ",")
{
    const testkit::TWorkedProblem problem;
    return BuildReport(problem.Rows(), problem.Alternatives(), "Квартира", "24.12.2026 10:00",
                       decimalSeparator);
}

TEST(ReportTest, HoldsTheMatrixInFullAndTheSharesAsTheResultLinesShowThem)
{
    const testkit::TWorkedProblem problem;
    const TReport report = WorkedReport();
    EXPECT_EQ(report.ProblemName, "Квартира");
    EXPECT_EQ(report.MadeAt, "24.12.2026 10:00");
    EXPECT_EQ(report.Matrix.Alternatives, problem.Alternatives());
    EXPECT_EQ(report.Matrix.Criteria,
              (std::vector<std::string>{"Стоимость", "Дорога до работы", "Тишина"}));
    EXPECT_EQ(report.Matrix.Importance, (std::vector<int32_t>{1, 2, 4}));
    // One inner list for each criterion, with one rank for each alternative in it: «Стоимость»
    // ranks the three alternatives 3, 2 and 1.
    EXPECT_EQ(report.Matrix.Ranks,
              (std::vector<std::vector<int32_t>>{{3, 2, 1}, {1, 3, 4}, {5, 2, 1}}));
    // The lines of the alternatives come first, in their order, and the best choice's line comes
    // last, which is why it is read with back().
    const std::vector<std::string> lines = ResultLines(problem.Rows(), problem.Alternatives(), ",");
    ASSERT_EQ(report.Shares.size(), 3u);
    for (std::size_t j = 0; j < 3; ++j) {
        // The blank before the number makes the whole number match: without it a share of "8,96"
        // would pass for a line ending in "28,96%".
        EXPECT_TRUE(lines[j].ends_with(" " + report.Shares[j].Percent + "%")) << lines[j];
    }
    EXPECT_EQ(report.BestChoiceLine, lines.back());
    EXPECT_EQ(report.BestChoiceLine, "Лучший выбор : Домик в деревне");
    EXPECT_EQ(report.Shares[0].Name, "Квартира в центре");
    EXPECT_EQ(report.Shares[0].Percent, "28,96");
    EXPECT_EQ(report.Shares[2].Percent, "45,08");
}

// Gathers the headings in report order, so that one comparison checks their number, wording and
// order.
std::vector<std::string> Headings(const TReport& report)
{
    std::vector<std::string> headings;
    for (const TReportSection& section : report.Sections) {
        headings.push_back(section.Heading);
    }
    return headings;
}

TEST(ReportTest, AnalysisSectionsFollowTheResultWithTheTextsOfThePage)
{
    const testkit::TWorkedProblem problem;
    const TReport report = WorkedReport();
    EXPECT_EQ(Headings(report), (std::vector<std::string>{"Почему", "Что изменит выбор",
                                                          "Устойчивость", "Замечания"}));
    const TAnalysisNames names = {
        problem.Alternatives(), {"Стоимость", "Дорога до работы", "Тишина"}, ","};
    // The analysis is made here a second time from the same rows, so the paragraphs are compared
    // with texts that do not come from the report. The 3 is the number of alternatives.
    const TAnalysis analysis = Analyse(RankMatrixOf(problem.Rows(), 3));
    ASSERT_TRUE(report.Robustness);
    EXPECT_TRUE(report.Robustness->Exact);
    EXPECT_EQ(report.Sections[0].Paragraphs, WhyLines(analysis, names));
    // The tab "Что изменит выбор" of the page is these two sections one after the other.
    std::vector<std::string> change = report.Sections[1].Paragraphs;
    // ChangeLines parts the two sections with an empty line, which neither section holds, so it is
    // put back before they are joined.
    change.emplace_back();
    change.insert(change.end(), report.Sections[2].Paragraphs.begin(),
                  report.Sections[2].Paragraphs.end());
    EXPECT_EQ(change, ChangeLines(analysis, report.Robustness, names));
    EXPECT_EQ(report.Sections[3].Paragraphs, RemarkLines(analysis, names));
}

TEST(ReportTest, TheSweepOfTheDecisiveCriterionEndsTheReportInEveryTextFormat)
{
    const TReport report = WorkedReport();
    ASSERT_TRUE(report.Sweep);
    // «Стоимость» decides the worked problem: without it «Квартира в центре» would lead.
    ASSERT_FALSE(report.Analysis.Why.Decisive.empty());
    EXPECT_EQ(report.Analysis.Why.Decisive.front().Criterion, 0u);
    EXPECT_EQ(report.Sweep->Cell, (TSweepCell{0, TRankEdit::ImportanceColumn}));
    // A change point is the first value with a new best choice: 4 here, which gives the ranges 1–3
    // and 4–10 in the verdict below.
    EXPECT_EQ(report.Sweep->ChangePoints(), std::vector<int32_t>{4});

    // Short strings stand in for the two PNG images; the third argument is the sweep's, and "efgh"
    // becomes "ZWZnaA==" in base 64.
    const std::string html = ReportHtml(report, "abcd", "efgh");
    const std::size_t heading = html.find("<h2>Чувствительность</h2>");
    ASSERT_NE(heading, std::string::npos);
    // A missing «Замечания» would make find return npos, the largest value, so this also fails
    // when that heading is absent.
    EXPECT_GT(heading, html.find("<h2>Замечания</h2>"));
    // The verdict is expected twice, as the image's alternative text and as a paragraph of its
    // own.
    const std::string verdict =
        "При важности 1–3 лучший выбор — «Домик в деревне», при 4–10 — «Квартира в центре».";
    EXPECT_NE(html.find("<p>Важность критерия «Стоимость» от 1 до 10, остальные оценки как "
                        "сейчас</p>\n<p><img alt=\"" +
                        verdict + "\" src=\"data:image/png;base64,ZWZnaA==\"></p>\n<p>" + verdict +
                        "</p>"),
              std::string::npos)
        << html.substr(heading);
}

TEST(ReportTest, TwoScenariosFollowTheSweepSideBySideInEveryTextFormat)
{
    TReport report = WorkedReport();
    EXPECT_FALSE(report.Scenarios) << "one scenario has no part of its own";
    const testkit::TWorkedProblem problem;
    TRankMatrix other = RankMatrixOf(problem.Rows(), 3);
    other.Rank[0][2] = 10; // «Домик в деревне» the worst for its cost
    // The 1 is the index of the scenario that the sections above are said to describe, counted
    // from 0, hence «Без цены» in the note checked below.
    report.Scenarios = ReportScenariosOf(
        {{"Основной", RankMatrixOf(problem.Rows(), 3)}, {"Без цены", other}}, 1, report.Names);
    ASSERT_TRUE(report.Scenarios);
    // Shares are indexed by alternative, then by scenario. The first scenario has the unchanged
    // ranks, so «Домик в деревне» keeps the 45,08 of the plain report.
    EXPECT_EQ(report.Scenarios->Shares[2][0], "45,08");
    // The flags follow the table's columns: the two scenarios, then «Вместе». The changed rank
    // costs «Домик в деревне» the lead in the second scenario and in the joint column, and
    // «Квартира в центре» takes both.
    EXPECT_EQ(report.Scenarios->Best[2], (std::vector<bool>{true, false, false}));
    EXPECT_EQ(report.Scenarios->Best[0], (std::vector<bool>{false, true, true}));

    const std::string html = ReportHtml(report, "", "");
    const std::size_t heading = html.find("<h2>Сценарии</h2>");
    ASSERT_NE(heading, std::string::npos);
    EXPECT_GT(heading, html.find("<h2>Чувствительность</h2>"));
    EXPECT_NE(html.find("<p>Разделы выше — о сценарии «Без цены».</p>\n<table>\n<tr><th>"
                        "Альтернатива</th><th>Основной</th><th>Без цены</th><th>Вместе</th></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<td class=\"share best\">45,08</td>"), std::string::npos);
    EXPECT_NE(html.find("<p>В сценарии «Без цены» лучший выбор — «Квартира в центре».</p>"),
              std::string::npos);

    const std::string csv = ReportCsv(report);
    EXPECT_NE(csv.find("\r\n\r\nСценарии;Разделы выше — о сценарии «Без цены».\r\n"
                       "Альтернатива;Основной;Без цены;Вместе\r\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("Лучший выбор;Домик в деревне;Квартира в центре;Квартира в центре\r\n"),
              std::string::npos)
        << csv;
}

TEST(ReportTest, AGivenRobustnessIsTakenAsTheFigureOfTheseRanks)
{
    const testkit::TWorkedProblem problem;
    // Left to itself the worked problem gets an exact robustness, so an estimate from 1000 samples
    // in the report can only be this one. Its first figure, 0.5, is the 50,00 in the CSV.
    const TRobustness given{0.5, 0.25, 0.25, false, 1000};
    const TReport report =
        BuildReport(problem.Rows(), problem.Alternatives(), "Квартира", "", ",", given);
    ASSERT_TRUE(report.Robustness);
    EXPECT_EQ(report.Robustness->Samples, 1000);
    EXPECT_NE(ReportCsv(report).find("Тот же лучший выбор;50,00\r\n"), std::string::npos);
}

TEST(ReportTest, WithoutAnalysisEachSectionIsOmittedWithTheReason)
{
    struct TCase {
        const char* Name;
        std::vector<std::string> Alternatives;
        int32_t Rank;
        std::string Reason;
        std::string Best;
    };
    const std::vector<TCase> cases = {
        {"rank-above-ten",
         {"Дом", "Сад", "Дача"},
         11,
         "Анализ возможен, когда все оценки от 1 до 10.",
         "Дача"},
        {"one-alternative", {"Дом"}, 1, "Для анализа нужны хотя бы две альтернативы.", "Дом"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        testkit::TWorkedProblem problem;
        // The rank 1 of the second case is what this cell already holds, so there the single
        // alternative alone rules out the analysis. In the first case the 11 does.
        problem.Rows()[1]->IndexA[0] = c.Rank;
        const TReport report = BuildReport(problem.Rows(), c.Alternatives, "Задача", "", ",");
        EXPECT_FALSE(report.Robustness);
        EXPECT_FALSE(report.Sweep);
        // One section with the reason takes the place of the usual four, so code that reads
        // sections by index must not count on four.
        ASSERT_EQ(report.Sections.size(), 1u);
        EXPECT_EQ(report.Sections[0].Heading, "Анализ");
        EXPECT_EQ(report.Sections[0].Paragraphs,
                  (std::vector<std::string>{c.Reason, "Поэтому в отчёте нет разделов «Почему», "
                                                      "«Что изменит выбор», «Устойчивость» и "
                                                      "«Замечания»."}));
        const std::string csv = ReportCsv(report);
        EXPECT_NE(csv.find("\r\nАнализ;" + c.Reason + "\r\n"), std::string::npos) << csv;
        // The section's second paragraph names «Устойчивость», so this also shows that the CSV
        // carries the reason but not that paragraph.
        EXPECT_EQ(csv.find("Устойчивость"), std::string::npos);
        EXPECT_EQ(csv.find("Чувствительность"), std::string::npos);
        EXPECT_EQ(ReportHtml(report, "").find("Чувствительность"), std::string::npos);
        // The best choice needs no analysis and is still given.
        EXPECT_NE(csv.find("\r\nЛучший выбор;" + c.Best + "\r\n"), std::string::npos) << csv;
    }
}

TEST(ReportTest, AllRanksEqualNameEveryAlternativeAsBestChoice)
{
    testkit::TWorkedProblem problem;
    for (TSolElem* row : problem.Rows()) {
        row->IndexQ = 1;
        row->IndexA.fill(1);
    }
    const TReport report = BuildReport(problem.Rows(), problem.Alternatives(), "Задача", "", ",");
    // Equal ranks tie all three, and each name gets its own field in the order of the
    // alternatives.
    EXPECT_NE(ReportCsv(report).find("\r\nЛучший выбор;Квартира в центре;Большая квартира;"
                                     "Домик в деревне\r\n"),
              std::string::npos);
}

TEST(ReportTest, SharesStandForTheirAlternativesWhateverTheirNames)
{
    testkit::TWorkedProblem problem;
    // A percent sign, a name that is only a blank and a double blank would mislead code that cut
    // names and shares out of finished result lines.
    const std::vector<std::string> names = {"100 % ", " ", "a  b"};
    const TReport report = BuildReport(problem.Rows(), names, "x", "", ".");
    ASSERT_EQ(report.Shares.size(), 3u);
    EXPECT_EQ(report.Shares[0].Name, "100 % ");
    EXPECT_EQ(report.Shares[0].Percent, "28.96");
    EXPECT_EQ(report.Shares[1].Percent, "25.96");
    EXPECT_EQ(report.Shares[2].Percent, "45.08");
}

TEST(ReportTest, CsvOfTheWorkedProblemIsTheGoldenFile)
{
    // The comparison is byte by byte, so the byte order mark, the line ends and every header
    // count; changing any of them means changing the golden file too.
    const std::string golden = testkit::ReadBytes(VORSINTA_TEST_DATA "/report-worked.csv");
    EXPECT_EQ(ReportCsv(WorkedReport()), golden);
}

TEST(ReportTest, CsvInALocaleOfTheDecimalPointSeparatesByCommas)
{
    const std::string csv = ReportCsv(WorkedReport("."));
    EXPECT_NE(csv.find("\r\nКвартира в центре,28.96"), std::string::npos) << csv;
    // The importance 1 comes before the ranks 3, 2 and 1.
    EXPECT_NE(csv.find("\r\nСтоимость,1,3,2,1\r\n"), std::string::npos) << csv;
}

TEST(ReportTest, HtmlEscapesNamesAndCarriesTheChartInside)
{
    testkit::TWorkedProblem problem;
    const std::vector<std::string> names = {"<b>Дом</b>", "Сад & \"огород\"", "Дача"};
    TReport report = BuildReport(problem.Rows(), names, "Задача <1>", "", ",");
    const std::string html = ReportHtml(report, "abcd");
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;Дом&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(html.find("Сад &amp; &quot;огород&quot;"), std::string::npos);
    EXPECT_NE(html.find("Задача &lt;1&gt;"), std::string::npos);
    // Holds for the whole page, so a bare <b> in the page's own markup would fail here as well.
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    // "abcd" in base 64, with the padding of a last group of one byte.
    EXPECT_NE(html.find("src=\"data:image/png;base64,YWJjZA==\""), std::string::npos);
    // An empty image leaves out the whole tag, so no broken picture is shown.
    EXPECT_EQ(ReportHtml(report, "").find("<img"), std::string::npos);
}

} // namespace
} // namespace vorsinta
