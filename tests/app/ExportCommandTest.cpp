#include "app/ExportCommand.h"
#include "app/DataFolderLock.h"
#include "pages/ProblemReport.h"
#include "pages/ReportCommands.h"
#include "pages/Sol2010.h"
#include "platform/Form.h"
#include "platform/Locale.h"
#include "platform/SaveDialog.h"
#include "storage/ComUnit.h"
#include "testkit/ToolRun.h"
#include "testkit/gui/GuiDriver.h"

#include <QAction>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace vorsinta::testkit {
namespace {

class ExportCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The problem of the README's matrix, in code page 1251 with CR LF.
        Work.Put({"Квартира.vrz"}, ReadBytes(VORSINTA_TEST_DATA "/report-worked.vrz"));
        Problem = ReadBytes(DataFolder / "Квартира.vrz");
    }

    // Runs the program in the work folder with these arguments, with no display and no
    // platform named: the program must find its way without.
    struct TRun {
        int Status = -1;
        QString Output;
        QString Errors;
    };
    TRun RunProgram(const QStringList& arguments) const
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QString::fromStdString(Work.Path().string()));
        program.start(QStringLiteral(VORSINTA_PROGRAM), arguments);
        EXPECT_TRUE(program.waitForFinished(WaitLimitMs));
        TRun run;
        if (program.exitStatus() == QProcess::NormalExit)
            run.Status = program.exitCode();
        run.Output = QString::fromUtf8(program.readAllStandardOutput());
        run.Errors = QString::fromUtf8(program.readAllStandardError());
        return run;
    }

    // The work folder's entries and the problem's bytes are as they were.
    void ExpectNothingChanged(const std::vector<std::string>& before) const
    {
        EXPECT_EQ(NamesIn(Work.Path()), before);
        EXPECT_EQ(NamesIn(DataFolder), std::vector<std::string>{"Квартира.vrz"});
        EXPECT_EQ(ReadBytes(DataFolder / "Квартира.vrz"), Problem);
    }

    TWorkFolder Work;
    TScriptedAnswers Answers;
    std::string Problem;
};

// The lines of a program's standard error that are its own (Qt may add warnings of its own
// about the environment, such as a missing runtime folder).
QStringList OwnLines(const QString& errors)
{
    QStringList own;
    for (const QString& line : errors.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("vorsinta: ")))
            own << line;
    }
    return own;
}

TEST_F(ExportCommandTest, TheReportSavedFromThePageIsTheOneTheCommandWrites)
{
    PinReportTime(QDateTime(QDate(2026, 12, 24), QTime(10, 0)));
    SetDecimalSeparator(QChar(','));
    std::optional<std::filesystem::path> chosen;
    SetSaveAnswerer([&](const TSaveRequest&) -> std::optional<TSaveChoice> {
        return TSaveChoice{QString::fromStdString(chosen->string()), {}};
    });
    auto page = TForm::CreateForm<TFormSol2010>();
    CurrentProblemPath = DataFolder / "Квартира.vrz";
    OpenCurrentProblem();
    page->Show();
    for (const char* extension : {".csv", ".html", ".pdf"}) {
        SCOPED_TRACE(extension);
        chosen = Work.Path() / (std::string("со страницы") + extension);
        page->SaveReport->trigger();
        ASSERT_TRUE(QTest::qWaitFor([] { return ReportWritesUnderway() == 0; }, WaitLimitMs));
        const std::filesystem::path exported = Work.Path() / (std::string("команда") + extension);
        ExportProblemReport("Квартира", exported);
        if (std::string(extension) == ".pdf")
            EXPECT_EQ(PdfText(*chosen), PdfText(exported));
        else
            EXPECT_EQ(ReadBytes(*chosen), ReadBytes(exported));
    }
    EXPECT_TRUE(Answers.Asked().empty());
    page->Hide();
    page.reset();
    SetSaveAnswerer({});
    SetDecimalSeparator(QChar());
    PinReportTime(std::nullopt);
}

TEST_F(ExportCommandTest, WritesEachFormatWithoutADisplayAndTouchesNoProblem)
{
    for (const char* file : {"отчёт.pdf", "отчёт.html", "отчёт.csv", "ОТЧЁТ.PDF"}) {
        SCOPED_TRACE(file);
        const TRun run = RunProgram({"--export", "Квартира", QString::fromUtf8(file)});
        EXPECT_EQ(run.Status, 0) << run.Errors.toStdString();
        EXPECT_TRUE(OwnLines(run.Errors).isEmpty()) << run.Errors.toStdString();
        EXPECT_TRUE(std::filesystem::exists(Work.Path() / file));
    }
    EXPECT_NE(PdfText(Work.Path() / "отчёт.pdf").find("Лучший выбор : Домик в деревне"),
              std::string::npos);
    EXPECT_EQ(ReadBytes(Work.Path() / "отчёт.csv").substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(ReadBytes(DataFolder / "Квартира.vrz"), Problem);
    EXPECT_EQ(NamesIn(DataFolder), std::vector<std::string>{"Квартира.vrz"});
}

TEST_F(ExportCommandTest, EveryFailureSaysWhyInOneLineEndsWithStatusOneAndWritesNothing)
{
    struct TCase {
        const char* Name;
        QStringList Arguments;
        QString Message;
    };
    const QString gone = QString::fromStdString((Work.Path() / "нет" / "отчёт.pdf").string());
    const std::vector<TCase> cases = {
        {"missing-problem",
         {"--export", "Дача", "отчёт.pdf"},
         "vorsinta: Задачи «Дача» нет в папке " + QString::fromStdString(DataFolder.string()) +
             "."},
        {"refused-name", {"--export", "../Квартира", "отчёт.pdf"}, "vorsinta: Недопустимое имя"},
        {"template-is-no-problem", {"--export", "Квартира.vrz", "отчёт.pdf"}, "vorsinta: Задачи"},
        {"other-extension",
         {"--export", "Квартира", "отчёт.txt"},
         "vorsinta: Отчёт сохраняется в файл с расширением .pdf, .html или .csv, а не "
         "«отчёт.txt»."},
        {"no-extension", {"--export", "Квартира", "отчёт"}, "vorsinta: Отчёт сохраняется"},
        {"folder-gone",
         {"--export", "Квартира", gone},
         "vorsinta: Не удалось записать отчёт «" + gone + "»: такой папки нет."},
        {"no-file", {"--export", "Квартира"}, "vorsinta: нужно: --export <задача> <файл>"},
        {"no-problem", {"--export"}, "vorsinta: "},
        {"file-without-export", {"отчёт.pdf"}, "vorsinta: нужно: --export"},
        {"unknown-option", {"--exprot", "Квартира", "отчёт.pdf"}, "vorsinta: "},
    };
    const std::vector<std::string> before = NamesIn(Work.Path());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = RunProgram(c.Arguments);
        EXPECT_EQ(run.Status, 1);
        const QStringList own = OwnLines(run.Errors);
        ASSERT_EQ(own.size(), 1) << run.Errors.toStdString();
        EXPECT_TRUE(own[0].startsWith(c.Message)) << own[0].toStdString();
        EXPECT_TRUE(run.Output.isEmpty());
        ExpectNothingChanged(before);
    }
}

TEST_F(ExportCommandTest, RunsBesideTheWindowThatHoldsTheDataFolder)
{
    const TDataFolderLock window(DataFolder);
    ASSERT_FALSE(window.HeldByAnotherProgram());
    const TRun run = RunProgram({"--export", "Квартира", "отчёт.csv"});
    EXPECT_EQ(run.Status, 0) << run.Errors.toStdString();
    EXPECT_TRUE(std::filesystem::exists(Work.Path() / "отчёт.csv"));
}

TEST_F(ExportCommandTest, HelpAndVersionSayWhatTheyShould)
{
    const TRun help = RunProgram({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Output.contains("--export <задача>")) << help.Output.toStdString();
    EXPECT_TRUE(help.Output.contains("--version"));
    const TRun version = RunProgram({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Output.trimmed(), "vorsinta 1.0.0");
    ExpectNothingChanged(NamesIn(Work.Path()));
}

} // namespace
} // namespace vorsinta::testkit
