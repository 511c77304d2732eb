// The report in the user's language: its words and the CSV's headers follow the catalogue in
// force, what the user typed and the numbers' format do not.
#include "platform/Translations.h"
#include "report/ReportCsv.h"
#include "report/ReportHtml.h"
#include "reportview/ReportDocument.h"
#include "testkit/TestKit.h"
#include "testkit/WorkedProblem.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace vorsinta {
namespace {

// The worked problem with names typed in Latin letters, so that any Cyrillic letter in an
// English report is the program's.
TReportSource LatinProblem()
{
    const testkit::TWorkedProblem problem;
    TReportSource source;
    const char* criteria[] = {"Price", "Commute", "Quiet"};
    for (std::size_t i = 0; i < problem.Rows().size(); ++i) {
        source.Rows.push_back(*problem.Rows()[i]);
        source.Rows.back().Name = criteria[i];
    }
    source.Alternatives = {"Flat in town", "Large flat", "Cottage"};
    source.ProblemName = "Housing";
    source.MadeAt = "24.12.2026 10:00";
    source.DecimalSeparator = ",";
    return source;
}

// The report of the source without the lines that the analysis and the result lines write
// (the best choice's line, the sections' paragraphs): they come from texts outside the report
// and follow the language once those are wrapped.
TReport ReportOwnWords(const TReportSource& source)
{
    TReport report = BuildReport(source);
    report.BestChoiceLine = "-";
    for (TReportSection& section : report.Sections) {
        section.Paragraphs = {"-"};
    }
    return report;
}

std::string PdfDocumentText(const TReport& report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    return ReportDocument(report, writer)->toPlainText().toStdString();
}

// Every text a report is written in: the PDF's (as its document holds it), the HTML page's and
// the CSV table's.
std::vector<std::pair<const char*, std::string>> ReportTexts(const TReport& report)
{
    return {{"pdf", PdfDocumentText(report)},
            {"html", ReportHtml(report, "png")},
            {"csv", ReportCsv(report)}};
}

bool HasCyrillic(const std::string& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return QString::fromStdString(text).contains(cyrillic);
}

class ReportLanguageTest : public ::testing::Test {
protected:
    void TearDown() override { InstallTranslations(*qApp, TLanguage::Russian); }
};

TEST_F(ReportLanguageTest, EnglishReportHoldsNoRussianWordAndRussianIsTheSourceTexts)
{
    const TReportSource source = LatinProblem();
    SetTranslateHook(nullptr);
    const auto sourceTexts = ReportTexts(ReportOwnWords(source));
    const std::string sourceCsv = ReportCsv(BuildReport(source));

    ASSERT_TRUE(InstallTranslations(*qApp, TLanguage::English));
    for (const auto& [format, text] : ReportTexts(ReportOwnWords(source))) {
        SCOPED_TRACE(format);
        EXPECT_FALSE(HasCyrillic(text)) << text;
        EXPECT_NE(text.find("Vorsinta — decision report"), std::string::npos);
        EXPECT_NE(text.find("Housing"), std::string::npos);
        EXPECT_NE(text.find("Sensitivity"), std::string::npos);
    }
    const std::string html = ReportHtml(ReportOwnWords(source), "");
    EXPECT_NE(html.find("<html lang=\"en\">"), std::string::npos);
    EXPECT_NE(html.find("<th>Criterion</th><th class=\"importance\">Importance</th>"),
              std::string::npos);
    const std::string csv = ReportCsv(BuildReport(source));
    EXPECT_NE(csv.find("\r\nAlternative;Share, %;Exact score K\r\nFlat in town;28,96;"),
              std::string::npos)
        << "the numbers keep the locale's format and the separator rule whatever the language";
    EXPECT_NE(csv.find("\r\nImportance;Flat in town;Large flat;Cottage;Best choice\r\n"),
              std::string::npos);

    ASSERT_TRUE(InstallTranslations(*qApp, TLanguage::Russian));
    EXPECT_EQ(ReportTexts(ReportOwnWords(source)), sourceTexts);
    EXPECT_EQ(ReportCsv(BuildReport(source)), sourceCsv);
    const testkit::TWorkedProblem worked;
    EXPECT_EQ(ReportCsv(BuildReport(worked.Rows(), worked.Alternatives(), "Квартира",
                                    "24.12.2026 10:00", ",")),
              testkit::ReadBytes(VORSINTA_TEST_DATA "/report-worked.csv"));
    EXPECT_NE(ReportHtml(BuildReport(source), "").find("<html lang=\"ru\">"), std::string::npos);
}

// The CSV's count of the sample the robustness was estimated from, in each language's forms.
TEST_F(ReportLanguageTest, SampleCountTakesThePluralFormOfEachLanguage)
{
    const struct {
        TLanguage Language;
        int Samples;
        std::string Text;
    } cases[] = {
        {TLanguage::Russian, 1, "по 1 случайной соседней матрице"},
        {TLanguage::Russian, 2, "по 2 случайным соседним матрицам"},
        {TLanguage::Russian, 5, "по 5 случайным соседним матрицам"},
        {TLanguage::Russian, 11, "по 11 случайным соседним матрицам"},
        {TLanguage::Russian, 21, "по 21 случайной соседней матрице"},
        {TLanguage::Russian, 22, "по 22 случайным соседним матрицам"},
        {TLanguage::Russian, 25, "по 25 случайным соседним матрицам"},
        {TLanguage::English, 1, "from 1 random neighboring matrix"},
        {TLanguage::English, 2, "from 2 random neighboring matrices"},
        {TLanguage::English, 5, "from 5 random neighboring matrices"},
        {TLanguage::English, 11, "from 11 random neighboring matrices"},
        {TLanguage::English, 21, "from 21 random neighboring matrices"},
        {TLanguage::English, 22, "from 22 random neighboring matrices"},
        {TLanguage::English, 25, "from 25 random neighboring matrices"},
    };
    for (const auto& [language, samples, text] : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(InstallTranslations(*qApp, language));
        TReportSource source = LatinProblem();
        source.Robustness = TRobustness{.Keep = 0.5, .Exact = false, .Samples = samples};
        const std::string csv = ReportCsv(BuildReport(source));
        EXPECT_NE(csv.find(";" + text + "\r\n"), std::string::npos) << csv;
    }
}

} // namespace
} // namespace vorsinta
