/*
 * Checks the report commands of the matrix page, saving and printing, from the button's menu to
 * the bytes on disk. The save and print dialogs are replaced by answerers: one records the request
 * and gives back a prepared choice, the other paints into a PDF. A report is written off the
 * user-interface thread, so its file may be read only once ReportWritesUnderway() is back at 0 or
 * the page has been destroyed. The report's clock is pinned, which lets its date be compared as
 * text.
 */
#include "pages/MatrixPageFixture.h"

#include "grid/StGColl.h"
#include "pages/Sol2010.h"
#include "platform/BitBtn.h"
#include "platform/Form.h"
#include "platform/PrintPreview.h"
#include "platform/QtTranslations.h"
#include "platform/SaveDialog.h"
#include "reportview/ProblemReport.h"
#include "reportview/ReportCommands.h"
#include "storage/ComUnit.h"
#include "testkit/ToolRun.h"

#include <QAction>
#include <QFileIconProvider>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <optional>

namespace vorsinta::testkit {
namespace {

// Choice steers the replaced save dialog: empty stands for a cancel, and a set value answers every
// dialog until Choose is called again. Requests keeps what the page proposed, oldest first.
class Sol2010ReportTest : public TMatrixPageTest {
protected:
    void SetUp() override
    {
        TMatrixPageTest::SetUp();
        PinReportTime(QDateTime(QDate(2026, 12, 24), QTime(10, 0)));
        SetSaveAnswerer([this](const TSaveRequest& request) -> std::optional<TSaveChoice> {
            Requests.push_back(request);
            if (!Choice) {
                return std::nullopt;
            }
            return Choice;
        });
        OpenProblem(WorkedProblemFile, "Квартира");
        ShowAndActivate(Page.get());
    }

    void TearDown() override
    {
        // The answerers live outside the fixture and hold references into it or into a test's
        // locals, so they are taken away before those could be used after their end.
        SetSaveAnswerer({});
        SetPrintAnswerer({});
        PinReportTime(std::nullopt);
        TMatrixPageTest::TearDown();
    }

    // The command "Сохранить…", until its report is written (off the user-interface thread).
    void SaveReport()
    {
        Page->SaveReport->trigger();
        // trigger() may return while the write is still running; without this wait a check could
        // look for the file before it is there.
        ASSERT_TRUE(QTest::qWaitFor([] { return ReportWritesUnderway() == 0; }, WaitLimitMs));
    }

    // Chooses this file with this filter in the coming save dialogs.
    void Choose(const std::filesystem::path& file, const QString& filter = {})
    {
        Choice = TSaveChoice{QString::fromStdString(file.string()), filter};
    }

    std::optional<TSaveChoice> Choice;
    std::vector<TSaveRequest> Requests;
    TTempFolder Reports;
};

TEST_F(Sol2010ReportTest, ReportButtonSitsInTheMovePanelWithItsTwoCommands)
{
    EXPECT_EQ(Page->ButReport->parentWidget(), Page->PMove);
    EXPECT_TRUE(Page->ButReport->isVisible());
    EXPECT_EQ(Page->ButReport->text(), "Отчёт…");
    EXPECT_EQ(Page->ButReport->toolTip(), "Сохранить или напечатать отчёт о выборе");
    ASSERT_NE(Page->ButReport->menu(), nullptr);
    const QList<QAction*> commands = Page->ButReport->menu()->actions();
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands[0], Page->SaveReport);
    EXPECT_EQ(commands[0]->text(), "Сохранить…");
    EXPECT_EQ(commands[1], Page->PrintReport);
    EXPECT_EQ(commands[1]->text(), "Печать…");
    // Beside "Анализ", before the verdict, within the window.
    const QRect report = Page->ButReport->geometry();
    EXPECT_GT(report.left(), Page->ButAnalysis->geometry().right());
    EXPECT_LT(report.left() - Page->ButAnalysis->geometry().right(), 20);
    EXPECT_LT(report.right(), Page->LabelVerdict->geometry().left());
    EXPECT_LE(Page->LabelVerdict->geometry().right(), Page->PMove->width());
}

TEST_F(Sol2010ReportTest, SaveDialogProposesTheProblemsPdfInTheDocumentsThenInTheLastFolder)
{
    SaveReport(); // cancelled
    ASSERT_EQ(Requests.size(), 1u);
    EXPECT_EQ(Requests[0].Filters,
              (QStringList{"Отчёт PDF (*.pdf)", "Страница HTML (*.html)", "Таблица CSV (*.csv)"}));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(Requests[0].ProposedPath, documents + "/Квартира.pdf");
    EXPECT_TRUE(NamesIn(Reports.Path()).empty());

    Choose(Reports / "первый.csv");
    SaveReport();
    // Saved again only to see what is proposed after a successful save: the folder is remembered,
    // but the name is the problem's again and the extension .pdf, not "первый.csv".
    SaveReport();
    ASSERT_EQ(Requests.size(), 3u);
    EXPECT_EQ(Requests[2].ProposedPath,
              QString::fromStdString((Reports / "Квартира.pdf").string()));
    EXPECT_TRUE(Answers.Asked().empty());
}

TEST_F(Sol2010ReportTest, ReportShowsTheRanksInMemoryAndLeavesTheProblemFileAlone)
{
    const std::string before = ReadBytes(ProblemPath());
    TypeOnCell(4, 1, "2"); // "Стоимость" under "Домик в деревне" from 1 to 2: not saved yet
    Choose(Reports / "отчёт.csv");
    SaveReport();
    const std::string csv = ReadBytes(Reports / "отчёт.csv");
    // A row is the criterion, its importance, then the ranks by alternative, so the last 2 is the
    // unsaved edit. It also turns the choice: the third alternative drops from 1.375 to 0.875,
    // below the 0.8833 of the first, whose share is now 0.8833 / 2.55 = 34.64 %.
    EXPECT_NE(csv.find("\r\nСтоимость;1;3;2;2\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nКвартира в центре;34,64;5609520\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nЛучший выбор;Квартира в центре\r\n"), std::string::npos) << csv;
    // The tests' C locale names no language: the date is written the Russian way.
    EXPECT_NE(csv.find("\r\nСоставлен;24.12.2026 10:00\r\n"), std::string::npos) << csv;
    EXPECT_EQ(ReadBytes(ProblemPath()), before);
    EXPECT_TRUE(Answers.Asked().empty());
}

TEST_F(Sol2010ReportTest, TheReportIsOfTheRanksAtTheCommandWhileThePageGoesOn)
{
    Choose(Reports / "в тот миг.csv");
    // Triggered directly, because SaveReport() would wait for the end of the write and the edit
    // would come too late. The row checked below must still end in the old rank 1.
    Page->SaveReport->trigger();
    TypeOnCell(4, 1, "2"); // while the report is being written
    ASSERT_TRUE(QTest::qWaitFor([] { return ReportWritesUnderway() == 0; }, WaitLimitMs));
    EXPECT_NE(ReadBytes(Reports / "в тот миг.csv").find("\r\nСтоимость;1;3;2;1\r\n"),
              std::string::npos);

    // A page closed for good while its report is written waits for the file.
    Choose(Reports / "напоследок.pdf");
    Page->SaveReport->trigger();
    Page.reset();
    EXPECT_TRUE(std::filesystem::exists(Reports / "напоследок.pdf"));
    EXPECT_TRUE(Answers.Asked().empty());
}

TEST_F(Sol2010ReportTest, ANameWithoutExtensionTakesTheChosenFiltersOne)
{
    struct TCase {
        QString Filter;
        std::string File;
    };
    // The same path is chosen three times and only the filter differs, so the three files end up
    // side by side.
    for (const TCase& c : {TCase{"Страница HTML (*.html)", "без расширения.html"},
                           TCase{"Таблица CSV (*.csv)", "без расширения.csv"},
                           TCase{"Отчёт PDF (*.pdf)", "без расширения.pdf"}}) {
        Choose(Reports / "без расширения", c.Filter);
        SaveReport();
        EXPECT_TRUE(std::filesystem::exists(Reports / c.File)) << c.File;
    }
    // An extension of a report that the user typed wins over the filter; another one is
    // kept in the name and followed by the filter's.
    Choose(Reports / "таблица.csv", "Отчёт PDF (*.pdf)");
    SaveReport();
    // The UTF-8 byte-order mark shows that CSV was written although the PDF filter was chosen; a
    // PDF would begin with "%PDF".
    EXPECT_EQ(ReadBytes(Reports / "таблица.csv").substr(0, 3), "\xEF\xBB\xBF");
    Choose(Reports / "отчёт.txt", "Отчёт PDF (*.pdf)");
    SaveReport();
    EXPECT_TRUE(std::filesystem::exists(Reports / "отчёт.txt.pdf"));
    // Three files from the loop, "таблица.csv" and "отчёт.txt.pdf". A sixth would mean that an
    // extension was added to a name that already had a report's own.
    EXPECT_EQ(NamesIn(Reports.Path()).size(), 5u);
}

TEST_F(Sol2010ReportTest, AFailedWriteShowsTheErrorInABoxAndWritesNothing)
{
    Choose(Reports / "нет такой папки" / "отчёт.pdf");
    SaveReport();
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Caption, "Ошибка");
    EXPECT_EQ(Answers.Asked()[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(Answers.Asked()[0].Text.toStdString(),
              "Не удалось записать отчёт «" + (Reports / "нет такой папки" / "отчёт.pdf").string() +
                  "»: такой папки нет.");
    // Reports stays empty, so the missing folder is not created on the way to the error either.
    EXPECT_TRUE(NamesIn(Reports.Path()).empty());

    // A name of another extension, with no filter to give it one (a dialog that reports none).
    Choose(Reports / "отчёт.txt");
    SaveReport();
    ASSERT_EQ(Answers.Asked().size(), 2u);
    EXPECT_TRUE(Answers.Asked()[1].Text.contains(".pdf, .html или .csv"))
        << Answers.Asked()[1].Text.toStdString();
    EXPECT_TRUE(NamesIn(Reports.Path()).empty());
}

// The save dialog's column "Тип" names the entries as the icon provider gives them.
TEST_F(Sol2010ReportTest, TheSaveDialogNamesFoldersInRussian)
{
    const QFileIconProvider icons;
    const QFileInfo folder(QString::fromStdString(DataFolder.string()));
    // The English name is asserted first, or the Russian one below would prove nothing about the
    // installation. The same provider object then answers differently, as it translates at the
    // call.
    ASSERT_EQ(icons.type(folder), QStringLiteral("Folder"));
    ASSERT_TRUE(InstallQtTranslations(*qApp, QLocale::Russian));
    EXPECT_EQ(icons.type(folder), QStringLiteral("Папка"));
    EXPECT_EQ(icons.type(QFileInfo(QStringLiteral("/"))), QStringLiteral("Диск"));
    // The translators belong to the application and would outlive this test, leaving Russian Qt
    // texts to the tests that run after it.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

TEST_F(Sol2010ReportTest, PrintingDrawsTheReportOnThePrinter)
{
    const std::filesystem::path printed = Reports / "напечатано.pdf";
    QString printedName;
    // Prints to a PDF file with the page layout of the request, so that the drawn text can be read
    // back. It captures locals by reference and has to run before trigger() returns, as
    // printedName is checked right after.
    SetPrintAnswerer([&](const TPrintRequest& request) {
        printedName = request.DocName;
        EXPECT_EQ(request.PageLayout.pageSize().id(), QPageSize::A4);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(printed.string()));
        printer.setPageLayout(request.PageLayout);
        request.Paint(printer);
    });
    TypeOnCell(4, 1, "2");
    Page->PrintReport->trigger();
    EXPECT_EQ(printedName, "Ворсинта — отчёт о выборе: Квартира");
    const std::string text = PdfText(printed);
    EXPECT_NE(text.find("Задача: Квартира"), std::string::npos) << text;
    EXPECT_NE(text.find("Лучший выбор : Квартира в центре"), std::string::npos) << text;
    EXPECT_TRUE(Answers.Asked().empty());
}

} // namespace
} // namespace vorsinta::testkit
