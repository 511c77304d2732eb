/*
 * Writes reports to PDF, HTML and CSV and reads the files back to check that names, texts and
 * ranks survive. Criteria rows and alternative names go into BuildReport, and its TReport goes on
 * to WriteReport or PrintReport. The results are read by PdfText, pdffonts, pdfinfo or Python
 * scripts, which the machine running the tests must have. Because a PDF breaks lines where its
 * cells end, the comparisons mostly go through Unwrapped or WordsOf. Refused and failed writes are
 * expected as EReportError, followed by a look at what is left in the folder.
 */
#include "reportview/ReportFile.h"
#include "reportview/ReportDocument.h"
#include "storage/SystemCalls.h"
#include "testkit/FullDisk.h"
#include "testkit/TestKit.h"
#include "testkit/ToolRun.h"
#include "testkit/WorkedProblem.h"

#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace vorsinta {
namespace {

using testkit::TFullDisk;

using testkit::RunTool;
using testkit::ShellWord;

// Names, when given, take the place of the problem's own alternatives in the same order, so the
// ranks stay as they are and only the wording changes. There must be as many as the problem has
// alternatives, three.
TReport WorkedReport(const std::vector<std::string>& names = {})
{
    const testkit::TWorkedProblem problem;
    return BuildReport(problem.Rows(), names.empty() ? problem.Alternatives() : names, "Квартира",
                       "24.12.2026 10:00", ",");
}

// The text without blanks (no-break ones too) and line breaks: a name wrapped in its cell
// comes back whole.
std::string Unwrapped(const std::string& text)
{
    // A no-break space takes two bytes in UTF-8, so it is compared as a pair and its second byte
    // is skipped here; the loop's own step passes the first. Testing single bytes would leave half
    // a character behind.
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\u00a0") == 0) {
            ++i;
        } else if (text[i] != ' ' && text[i] != '\n' && text[i] != '\f') {
            joined += text[i];
        }
    }
    return joined;
}

// The search resumes one byte after each match, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Nine criteria and nine alternatives of long names and mixed ranks: a report of pages.
class TLargestProblem {
public:
    TLargestProblem()
    {
        for (int i = 0; i < 9; ++i) {
            FOwned.push_back(std::make_unique<TSolElem>("Критерий номер " + std::to_string(i + 1) +
                                                        " с длинным названием"));
            // Importance runs 1, 2, 3, 4 and starts again, so several criteria share a value.
            FOwned.back()->IndexQ = i % 4 + 1;
            for (int j = 0; j < 9; ++j) {
                // Ranks stay within 1 to 10 and differ along rows and columns: i = 2 and j = 5
                // give (14 + 15) % 10 + 1 = 10.
                FOwned.back()->IndexA[static_cast<std::size_t>(j)] = (i * 7 + j * 3) % 10 + 1;
            }
            // The rows are plain pointers to elements that FOwned keeps. Each element has its own
            // allocation, so the pointers hold while FOwned grows, and they are good as long as
            // this object lives.
            FRows.push_back(FOwned.back().get());
            FAlternatives.push_back("Альтернатива номер " + std::to_string(i + 1));
        }
    }

    TReport Report() const
    {
        return BuildReport(FRows, FAlternatives, "Большая задача", "24.12.2026 10:00", ",");
    }

private:
    std::vector<std::unique_ptr<TSolElem>> FOwned;
    std::vector<TSolElem*> FRows;
    std::vector<std::string> FAlternatives;
};

// True when pdffonts lists fonts and says "yes" in its column "emb" for every one.
bool EveryFontEmbedded(const std::string& listing)
{
    std::istringstream lines(listing);
    std::string header;
    std::string rule;
    std::getline(lines, header);
    // The line under the header is read only to get past it; each line after it counts as a font.
    std::getline(lines, rule);
    const std::size_t column = header.find("emb");
    int fonts = 0;
    for (std::string line; std::getline(lines, line); ++fonts) {
        if (line.compare(column, 3, "yes") != 0) {
            return false;
        }
    }
    // A listing without a single font is a failure, not a pass with nothing to check.
    return column != std::string::npos && fonts > 0;
}

class ReportFileTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so no test sees the files of another,
    // and the checks on the folder's names can be exact.
    testkit::TTempFolder Folder;
};

TEST_F(ReportFileTest, PdfIsA4WithSearchableTextInAnEmbeddedFont)
{
    const std::filesystem::path pdf = Folder / "отчёт.pdf";
    WriteReport(WorkedReport(), pdf);

    const std::string text = testkit::PdfText(pdf);
    for (const char* expected :
         {"Ворсинта — отчёт о выборе", "Задача: Квартира", "Стоимость", "Дорога до работы",
          "Тишина", "Квартира в центре", "Лучший выбор : Домик в деревне", "Чувствительность"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
    // The sweep's words and the chart's own texts ("сейчас", its legend).
    EXPECT_NE(Unwrapped(text).find(Unwrapped("При важности 1–3 лучший выбор — «Домик в "
                                             "деревне», при 4–10 — «Квартира в центре».")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("сейчас"), std::string::npos);
    // The names are given without blanks because Unwrapped takes the blanks out of the text as
    // well.
    for (const char* name : {"Большаяквартира", "Домиквдеревне"}) {
        EXPECT_NE(Unwrapped(text).find(name), std::string::npos) << name;
    }

    const testkit::TToolRun fonts = RunTool("pdffonts " + ShellWord(pdf));
    // Without this stop a missing or failing pdffonts would show up as wrong fonts below.
    ASSERT_EQ(fonts.Status, 0);
    EXPECT_NE(fonts.Output.find("DejaVuSans"), std::string::npos) << fonts.Output;
    EXPECT_TRUE(EveryFontEmbedded(fonts.Output)) << fonts.Output;
    const testkit::TToolRun info = RunTool("pdfinfo " + ShellWord(pdf));
    EXPECT_NE(info.Output.find("Title:           Ворсинта — отчёт о выборе: Квартира"),
              std::string::npos)
        << info.Output;
    EXPECT_NE(info.Output.find("Creator:         Ворсинта"), std::string::npos);
    EXPECT_NE(info.Output.find("(A4)"), std::string::npos);
}

TEST_F(ReportFileTest, LongNamesAreWrappedInTheirCellsNeverCut)
{
    std::string longest;
    // The size is in bytes and the letter takes two of them, so the loop ends at 510 bytes, which
    // is 255 letters.
    while (longest.size() < 2 * 255) {
        longest += "Ы"; // 255 letters of one word, the longest name a criterion may have
    }
    const std::vector<std::string> names = {longest, "Большая квартира", "Домик в деревне"};
    const std::filesystem::path pdf = Folder / "длинный.pdf";
    WriteReport(WorkedReport(names), pdf);
    const std::string text = Unwrapped(testkit::PdfText(pdf));
    // The next name must follow the last letter directly. A name cut short, or one whose wrapped
    // lines were mixed with the neighbouring cell's, would not give this run.
    EXPECT_NE(text.find(longest + "Большая"), std::string::npos) << text;
}

// A paragraph that a page boundary would cut moves to the next page whole: cut, its first
// lines would also be drawn out of sight at the foot of the page before, where a search
// finds them twice.
TEST_F(ReportFileTest, EveryParagraphOfAReportOfPagesIsInThePdfOnce)
{
    for (const TReport& report : {WorkedReport(), TLargestProblem().Report()}) {
        SCOPED_TRACE(report.ProblemName);
        const std::filesystem::path pdf = Folder / "страницы.pdf";
        WriteReport(report, pdf);
        const std::string text = Unwrapped(testkit::PdfText(pdf));
        // The report must take more than one page, or there would be no page boundary for a
        // paragraph to meet.
        EXPECT_EQ(RunTool("pdfinfo " + ShellWord(pdf)).Output.find("Pages:           1"),
                  std::string::npos);
        // The start of every paragraph that no other paragraph begins with.
        std::map<std::string, int> starts;
        for (const TReportSection& section : report.Sections) {
            for (const std::string& paragraph : section.Paragraphs) {
                // The key is the first 60 bytes without blanks, about 30 Cyrillic letters.
                // Paragraphs with the same opening fall on one key and raise its count, which
                // takes them out of the check below.
                ++starts[Unwrapped(paragraph).substr(0, 60)];
            }
        }
        int checked = 0;
        for (const auto& [start, paragraphs] : starts) {
            // A shorter paragraph could also turn up inside another text, and a shared opening is
            // rightly found more than once; neither says anything about a paragraph drawn twice.
            if (start.size() == 60 && paragraphs == 1) {
                EXPECT_EQ(Occurrences(text, start), 1u) << start;
                ++checked;
            }
        }
        // Guards against a test that passes because the filter above left nothing to check.
        EXPECT_GT(checked, 5);
    }
}

TEST_F(ReportFileTest, HtmlIsOneWellMadeFileHoldingTheSameTexts)
{
    const std::filesystem::path html = Folder / "отчёт.html";
    // The angle brackets and the ampersand have a meaning in HTML, so these names come back from
    // the parser only if they were escaped when written.
    WriteReport(WorkedReport({"<Дом>", "Сад & огород", "Домик в деревне"}), html);
    const testkit::TToolRun parsed =
        RunTool("python3 " VORSINTA_TEST_DATA "/../testkit/html_text.py " + ShellWord(html));
    ASSERT_EQ(parsed.Status, 0) << parsed.Output;
    for (const char* expected :
         {"Ворсинта — отчёт о выборе", "Задача: Квартира", "Составлен: 24.12.2026 10:00", "<Дом>",
          "Сад & огород", "Дорога до работы", "Лучший выбор : Домик в деревне", "Диаграмма",
          "Почему", "Что изменит выбор", "Устойчивость",
          "Подсчитано точно, по всем соседним "
          "матрицам.",
          "Замечания", "Замечаний нет."}) {
        EXPECT_NE(parsed.Output.find(expected), std::string::npos) << expected << " in\n"
                                                                   << parsed.Output;
    }
    // The raw bytes are searched here, since the picture has to be inside the file as a data
    // address for the report to be one file.
    EXPECT_NE(testkit::ReadBytes(html).find("<img alt=\"Доли альтернатив\" "
                                            "src=\"data:image/png;base64,iVBORw0KGgo"),
              std::string::npos);
    // In the raw file the name inside the attribute must stand escaped, as &lt;Дом&gt;, while the
    // parsed text above shows it as <Дом>.
    EXPECT_NE(testkit::ReadBytes(html).find("<img alt=\"При важности 1–3 лучший выбор — "
                                            "«Домик в деревне», при 4–10 — «&lt;Дом&gt;».\" "
                                            "src=\"data:image/png;base64,iVBORw0KGgo"),
              std::string::npos);
}

TEST_F(ReportFileTest, ACsvReaderGetsTheNamesBackIntact)
{
    // Each name tries one difficulty of CSV: a semicolon that may be the field separator, quotes
    // inside a field, and blanks at both ends that a reader must not lose.
    const std::vector<std::string> names = {"Цена; торг", "Дом \"у озера\"", " Сад "};
    for (const char* separator : {",", "."}) {
        SCOPED_TRACE(separator);
        const testkit::TWorkedProblem problem;
        const std::filesystem::path csv = Folder / "таблица.csv";
        WriteReport(BuildReport(problem.Rows(), names, "Квартира", "", separator), csv);
        // With a decimal comma the fields are parted by semicolons, with a decimal point by
        // commas, so the separator of numbers never parts the fields.
        const std::string field = std::string(separator) == "," ? ";" : ",";
        const testkit::TToolRun read =
            RunTool("python3 " VORSINTA_TEST_DATA "/../testkit/csv_records.py " + ShellWord(csv) +
                    " '" + field + "'");
        ASSERT_EQ(read.Status, 0) << read.Output;
        EXPECT_NE(read.Output.find("[\"Критерий\", \"Важность\", \"Цена; торг\", "
                                   "\"Дом \\\"у озера\\\"\", \" Сад \"]\n"),
                  std::string::npos)
            << read.Output;
        // The criterion's name, its importance 1 and its ranks 3, 2, 1 stand in the order of the
        // header's columns.
        EXPECT_NE(read.Output.find("[\"Стоимость\", \"1\", \"3\", \"2\", \"1\"]\n"),
                  std::string::npos)
            << read.Output;
    }
}

// The words of the PDF's text as pdftotext reads them, blanks and line ends parting them.
std::set<std::string> WordsOf(const std::string& text)
{
    // Only the blanks of the stream's locale part words. Both the PDF's text and the expected
    // names go through this function, so they are split alike.
    std::set<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        words.insert(word);
    }
    return words;
}

TEST_F(ReportFileTest, NoWordOfNineLongNamesIsEverBroken)
{
    const std::vector<std::string> alternatives = {
        "Квартира в центре города", "Большая квартира у парка",
        "Домик в деревне у реки",   "Таунхаус в пригороде",
        "Студия рядом с метро",     "Двухкомнатная квартира в новостройке",
        "Коттедж за городом",       "Комната в коммунальной квартире",
        "Апартаменты на набережной"};
    std::vector<std::unique_ptr<TSolElem>> owned;
    std::vector<TSolElem*> rows;
    const std::vector<std::string> criteria = {
        "Стоимость покупки",        "Дорога до работы",         "Тишина во дворе",
        "Экологическая обстановка", "Инфраструктура района",    "Площадь жилья",
        "Состояние ремонта",        "Транспортная доступность", "Безопасность"};
    // The elements stay in owned until the end of the test, as rows only points to them.
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        owned.push_back(std::make_unique<TSolElem>(criteria[i]));
        owned.back()->IndexQ = static_cast<int32_t>(i % 4 + 1);
        for (std::size_t j = 0; j < alternatives.size(); ++j) {
            owned.back()->IndexA[j] = static_cast<int32_t>((i * 7 + j * 3) % 10 + 1);
        }
        rows.push_back(owned.back().get());
    }
    const std::filesystem::path pdf = Folder / "девять.pdf";
    WriteReport(BuildReport(rows, alternatives, "Девять", "", ","), pdf);
    const std::set<std::string> words = WordsOf(testkit::PdfText(pdf));
    for (const std::vector<std::string>* names : {&alternatives, &criteria}) {
        for (const std::string& name : *names) {
            for (const std::string& word : WordsOf(name)) {
                // Wrapping between words is fine, but a break within one fails: "новостройке"
                // drawn as "новострой" and "ке" would leave two other words in the set.
                EXPECT_TRUE(words.contains(word)) << word << " of " << name;
            }
        }
    }
    for (const char* label : {"Критерий", "Важность", "Альтернатива"}) {
        EXPECT_TRUE(words.contains(label)) << label;
    }
}

TEST_F(ReportFileTest, AnotherExtensionIsRefusedAndNothingIsWritten)
{
    // The last extension decides, so a name with .pdf in the middle is refused like one with no
    // extension at all.
    for (const char* name : {"отчёт.txt", "отчёт", "отчёт.pdf.bak"}) {
        SCOPED_TRACE(name);
        try {
            WriteReport(WorkedReport(), Folder / name);
            ADD_FAILURE() << "no refusal";
        } catch (const EReportError& error) {
            EXPECT_NE(std::string(error.what()).find(".pdf, .html или .csv"), std::string::npos);
        }
    }
    // The refusal has to come before a file is made, or an empty one would be left here.
    EXPECT_TRUE(testkit::NamesIn(Folder.Path()).empty());
    // Letter case in the extension makes no difference.
    EXPECT_EQ(ReportFormatOf("Отчёт.PDF"), TReportFormat::Pdf);
    EXPECT_EQ(ReportFormatOf("a.Html"), TReportFormat::Html);
    EXPECT_EQ(ReportFormatOf("a.csv"), TReportFormat::Csv);
}

TEST_F(ReportFileTest, AFailedWriteSaysWhyAndLeavesTheOldFileAndNoOther)
{
    const std::filesystem::path csv = Folder / "отчёт.csv";
    testkit::WriteBytes(csv, "прежний отчёт");
    {
        // The full disk lasts only for this block; the checks after it work with an ordinary disk
        // again.
        const TFullDisk fullDisk;
        try {
            WriteReport(WorkedReport(), csv);
            ADD_FAILURE() << "the write did not fail";
        } catch (const EReportError& error) {
            EXPECT_EQ(std::string(error.what()), "Не удалось записать отчёт «" + csv.string() +
                                                     "»: на диске не осталось места.");
        }
    }
    // The old report must be whole after the failure, and the list of names shows that no partly
    // written file stays beside it.
    EXPECT_EQ(testkit::ReadBytes(csv), "прежний отчёт");
    EXPECT_EQ(testkit::NamesIn(Folder.Path()), std::vector<std::string>{"отчёт.csv"});

    const std::filesystem::path gone = Folder / "нет такой папки" / "отчёт.pdf";
    // A missing parent folder is reported with the same exception type, and the check after it
    // shows that the folder was not made on the way.
    EXPECT_THROW(WriteReport(WorkedReport(), gone), EReportError);
    EXPECT_EQ(testkit::NamesIn(Folder.Path()), std::vector<std::string>{"отчёт.csv"});
}

TEST_F(ReportFileTest, PrintingGivesThePagesOfThePdf)
{
    const std::filesystem::path printed = Folder / "напечатано.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printed.string()));
    // The layout comes from the report and is set before printing, so that the printer breaks
    // pages on the same sheet as the saved PDF.
    printer.setPageLayout(ReportPageLayout(WorkedReport()));
    PrintReport(WorkedReport(), printer);
    ASSERT_TRUE(std::filesystem::exists(printed));

    const std::filesystem::path saved = Folder / "сохранено.pdf";
    WriteReport(WorkedReport(), saved);
    // Only the texts are compared, not the bytes of the two files.
    EXPECT_EQ(testkit::PdfText(printed), testkit::PdfText(saved));
}

} // namespace
} // namespace vorsinta
