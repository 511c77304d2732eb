/*
 * Checks the report export in two ways: by starting the real program with --export and reading its
 * status, streams and files, and by calling ExportProblemReport in the test process. The fixture
 * lays one problem file in a work folder and keeps its bytes, so a test can show afterwards that
 * the problem was not touched. Direct calls serve where the time is pinned or system calls are
 * replaced, since such changes do not reach a child process. Those replacements are shared by the
 * whole test process, so they have to be undone before the next test.
 */
#include "app/ExportCommand.h"
#include "app/DataFolderLock.h"
#include "pages/Sol2010.h"
#include "platform/Form.h"
#include "platform/Locale.h"
#include "platform/SaveDialog.h"
#include "reportview/ProblemReport.h"
#include "reportview/ReportCommands.h"
#include "storage/ComUnit.h"
#include "storage/Scenarios.h"
#include "storage/SystemCalls.h"
#include "testkit/ToolRun.h"
#include "testkit/gui/GuiDriver.h"

#include <QAction>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace vorsinta::testkit {
namespace {

// GoogleTest builds a new fixture for each test, so no report, link or changed problem passes from
// one test to the next.
class ExportCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The problem of the README's matrix, in code page 1251 with CR LF.
        Work.Put({"Квартира.vrz"}, ReadBytes(VORSINTA_TEST_DATA "/report-worked.vrz"));
        // Read back from the work folder, so the bytes kept are those of the very file the program
        // will open.
        Problem = ReadBytes(DataFolder / "Квартира.vrz");
    }

    // Runs the program in the work folder with these arguments, with no display and no
    // platform named: the program must find its way without.
    struct TRun {
        // Stays -1 unless the program exits by itself, so a crash is not mistaken for status 0 or
        // 1.
        int Status = -1;
        QString Output;
        QString Errors;
    };
    // settings ("NAME=value") are added to the environment.
    TRun RunProgram(const QStringList& arguments, const QStringList& alsoUnset = {},
                    const QStringList& settings = {}) const
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removed from a copy of this process's environment: a developer's desktop session would
        // otherwise lend the program a display, and the runs would prove nothing about working
        // without one.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        for (const QString& name : alsoUnset) {
            environment.remove(name);
        }
        // Settings go in after the removals, so a name that is both unset and set ends up set.
        for (const QString& setting : settings) {
            // Only the first '=' divides name from value: "LANG=en_US.UTF-8" gives "LANG" and
            // "en_US.UTF-8", and a value may hold further '=' signs.
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        }
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QString::fromStdString(Work.Path().string()));
        program.start(QStringLiteral(VORSINTA_PROGRAM), arguments);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and would not
        // compile in a function that returns TRun.
        EXPECT_TRUE(program.waitForFinished(WaitLimitMs));
        TRun run;
        // QProcess gives a meaningful exit code only after a normal exit.
        if (program.exitStatus() == QProcess::NormalExit) {
            run.Status = program.exitCode();
        }
        run.Output = QString::fromUtf8(program.readAllStandardOutput());
        run.Errors = QString::fromUtf8(program.readAllStandardError());
        return run;
    }

    // The work folder's entries and the problem's bytes are as they were.
    void ExpectNothingChanged(const std::vector<std::string>& before) const
    {
        // The caller passes the names it expects, which may include reports made on purpose. Here
        // only names are compared; the bytes are compared for the problem alone. Both lists are
        // vectors, so their order counts too.
        EXPECT_EQ(NamesIn(Work.Path()), before);
        EXPECT_EQ(NamesIn(DataFolder), std::vector<std::string>{"Квартира.vrz"});
        EXPECT_EQ(ReadBytes(DataFolder / "Квартира.vrz"), Problem);
    }

    TWorkFolder Work;
    TScriptedAnswers Answers;
    // The bytes the problem file must still have at the end. A test that edits the problem itself
    // has to read them again afterwards, or ExpectNothingChanged would report its own edit.
    std::string Problem;
};

// The lines of a program's standard error that are its own (Qt may add warnings of its own
// about the environment, such as a missing runtime folder).
QStringList OwnLines(const QString& errors)
{
    // The prefix stays on the lines that are kept, so callers compare with it included: a Qt
    // warning followed by "vorsinta: x" gives the single entry "vorsinta: x". Only the line that
    // carries the prefix counts, so a message broken over two lines would lose its second one.
    QStringList own;
    for (const QString& line : errors.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("vorsinta: "))) {
            own << line;
        }
    }
    return own;
}

TEST_F(ExportCommandTest, TheReportSavedFromThePageIsTheOneTheCommandWrites)
{
    // The page and the command write at different moments; with the time pinned, a clock reading
    // cannot make the two reports differ.
    PinReportTime(QDateTime(QDate(2026, 12, 24), QTime(10, 0)));
    SetDecimalSeparator(QChar(','));
    // The answerer below holds this by reference, so each round of the loop sets the next file
    // name here before it triggers the save.
    std::optional<std::filesystem::path> chosen;
    SetSaveAnswerer([&](const TSaveRequest&) -> std::optional<TSaveChoice> {
        return TSaveChoice{QString::fromStdString(chosen->string()), {}};
    });
    auto page = TForm::CreateForm<TFormSol2010>();
    // Set before OpenCurrentProblem, which takes no argument and so has to find the path here.
    CurrentProblemPath = DataFolder / "Квартира.vrz";
    OpenCurrentProblem();
    page->Show();
    for (const char* extension : {".csv", ".html", ".pdf"}) {
        SCOPED_TRACE(extension);
        chosen = Work.Path() / (std::string("со страницы") + extension);
        page->SaveReport->trigger();
        // The page's write can still be underway when trigger() returns. qWaitFor keeps the event
        // loop running meanwhile, and comparing earlier could read a missing or half-written file.
        ASSERT_TRUE(QTest::qWaitFor([] { return ReportWritesUnderway() == 0; }, WaitLimitMs));
        const std::filesystem::path exported = Work.Path() / (std::string("команда") + extension);
        ExportProblemReport("Квартира", exported);
        // PDFs are compared by the text they hold, not by their bytes; HTML and CSV must agree
        // byte for byte.
        if (std::string(extension) == ".pdf") {
            EXPECT_EQ(PdfText(*chosen), PdfText(exported));
        } else {
            EXPECT_EQ(ReadBytes(*chosen), ReadBytes(exported));
        }
    }
    EXPECT_TRUE(Answers.Asked().empty());
    page->Hide();
    page.reset();
    // The answerer refers to a local variable of this test, so it must be gone before the test
    // returns.
    SetSaveAnswerer({});
    SetDecimalSeparator(QChar());
    PinReportTime(std::nullopt);
}

TEST_F(ExportCommandTest, WritesEachFormatWithoutADisplayAndTouchesNoProblem)
{
    // The last name has its extension in capitals: the format is chosen without regard to case. On
    // a case-sensitive file system it is also a file of its own beside the first.
    for (const char* file : {"отчёт.pdf", "отчёт.html", "отчёт.csv", "ОТЧЁТ.PDF"}) {
        SCOPED_TRACE(file);
        const TRun run = RunProgram({"--export", "Квартира", QString::fromUtf8(file)});
        EXPECT_EQ(run.Status, 0) << run.Errors.toStdString();
        EXPECT_TRUE(OwnLines(run.Errors).isEmpty()) << run.Errors.toStdString();
        EXPECT_TRUE(std::filesystem::exists(Work.Path() / file));
    }
    EXPECT_NE(PdfText(Work.Path() / "отчёт.pdf").find("Лучший выбор : Домик в деревне"),
              std::string::npos);
    // The CSV starts with the UTF-8 byte order mark.
    EXPECT_EQ(ReadBytes(Work.Path() / "отчёт.csv").substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(ReadBytes(DataFolder / "Квартира.vrz"), Problem);
    EXPECT_EQ(NamesIn(DataFolder), std::vector<std::string>{"Квартира.vrz"});
}

TEST_F(ExportCommandTest, AnotherScenarioIsReportedAsCurrentAndTheProblemStaysAsItIs)
{
    // A second scenario where «Домик в деревне» is the worst for its cost; the first current.
    TIniDocument problem(DataFolder / "Квартира.vrz");
    // The order of these three steps matters. The new scenario is current while the rank is
    // written, so the 10 lands there; switching back to 0 leaves the first scenario current with
    // its old rank of 1, as the two reports below show.
    AddScenario(problem, "Без цены");
    problem.WriteInteger("Index", "Ind_A_0*2", 10);
    SwitchScenario(problem, 0);
    // The edit above is the test's own, so the bytes to compare with are taken anew.
    Problem = ReadBytes(problem.FileName());

    // The scenario is asked for in small letters and found as «Без цены», so case does not matter
    // in its name.
    const TRun shown = RunProgram({"--export", "Квартира", "другой.csv", "--scenario", "без цены"});
    ASSERT_EQ(shown.Status, 0) << shown.Errors.toStdString();
    const std::string other = ReadBytes(Work.Path() / "другой.csv");
    // The last figure is the 10 written above; the current scenario has 1 in its place.
    EXPECT_NE(other.find("Стоимость,1,3,2,10"), std::string::npos) << other;
    EXPECT_NE(other.find("Сценарии,Разделы выше — о сценарии «Без цены».\r\n"
                         "Альтернатива,Основной,Без цены,Вместе\r\n"),
              std::string::npos)
        << other;
    // The first figure after the name stands in the «Основной» column, so the comparison of
    // scenarios still covers the one that was not asked for.
    EXPECT_NE(other.find("Домик в деревне,45.08,"), std::string::npos);

    const TRun current = RunProgram({"--export", "Квартира", "текущий.csv"});
    ASSERT_EQ(current.Status, 0);
    // The closing \r is needed: without it "2,1" would also be found in "2,10", and the other
    // scenario's row would pass for this one.
    EXPECT_NE(ReadBytes(Work.Path() / "текущий.csv").find("Стоимость,1,3,2,1\r"),
              std::string::npos);
    EXPECT_NE(ReadBytes(Work.Path() / "текущий.csv").find("о сценарии «Основной»"),
              std::string::npos);

    const TRun unknown = RunProgram({"--export", "Квартира", "нет.pdf", "--scenario", "Нет"});
    EXPECT_EQ(unknown.Status, 1);
    EXPECT_EQ(OwnLines(unknown.Errors),
              QStringList{"vorsinta: В задаче «Квартира» нет сценария «Нет»."});
    EXPECT_FALSE(std::filesystem::exists(Work.Path() / "нет.pdf"));
    // The two reports asked for are the only new entries; neither the --scenario run nor the
    // refused one switched the scenario in the file.
    ExpectNothingChanged({"DAT", "другой.csv", "текущий.csv"});
}

TEST_F(ExportCommandTest, EveryFailureSaysWhyInOneLineEndsWithStatusOneAndWritesNothing)
{
    struct TCase {
        const char* Name;
        QStringList Arguments;
        // The beginning of the expected line, not always the whole of it: a case with only
        // "vorsinta: " accepts whatever the program's own line says after that.
        QString Message;
    };
    // The folder in the middle of this path does not exist, and the export must not make it.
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
        // Fatal, because own[0] is read next and an empty list has no such element.
        ASSERT_EQ(own.size(), 1) << run.Errors.toStdString();
        EXPECT_TRUE(own[0].startsWith(c.Message)) << own[0].toStdString();
        // A failure is told on standard error alone, so a script reading the output gets nothing
        // from it.
        EXPECT_TRUE(run.Output.isEmpty());
        ExpectNothingChanged(before);
    }
}

// What stands where the report goes, and what the command must say and leave there.
TEST_F(ExportCommandTest, AReportNeverHarmsAProblemAndSaysTrulyWhyItWasNotWritten)
{
    const std::filesystem::path problem = DataFolder / "Квартира.vrz";
    // Written through, this link would put the report over the problem itself.
    std::filesystem::create_symlink(problem, Work.Path() / "на задачу.csv");
    // A hard link is the same file under a second name. Its path lies outside the data folder and
    // is no symlink, so the path alone does not show that it is a problem.
    std::filesystem::create_hard_link(problem, Work.Path() / "вторая.pdf");
    std::filesystem::create_symlink("/dev/full", Work.Path() / "полный.csv");
    // Opening a pipe for writing waits until somebody reads from it, and nobody does here: a
    // program that simply opened it would hang until the wait limit.
    ASSERT_EQ(mkfifo((Work.Path() / "канал.html").c_str(), 0644), 0);
    std::filesystem::create_directory(Work.Path() / "папка.csv");
    struct TCase {
        const char* Name;
        QString File;
        QString Reason;
    };
    const QString dataFolder = "это папка задач и шаблонов программы, отчёт в неё не "
                               "записывается; выберите другую папку";
    // The last name is too long in bytes, not in letters: 130 Cyrillic letters of two bytes each
    // and ".csv" make 264 bytes, over the 255 that Linux file systems commonly allow, though it
    // has only 134 characters.
    const std::vector<TCase> cases = {
        {"link-to-a-problem", "на задачу.csv", dataFolder},
        {"the-data-folder", "DAT/отчёт.csv", dataFolder},
        {"hard-link-to-a-problem", "вторая.pdf",
         "это другое имя файла задачи или шаблона, и отчёт его не заменит; выберите другой файл"},
        {"device", "полный.csv", "на этом месте стоит не обычный файл, а устройство или канал"},
        {"pipe", "канал.html", "на этом месте стоит не обычный файл, а устройство или канал"},
        {"folder", "папка.csv", "на этом месте стоит папка"},
        {"name-too-long", QString(130, QChar(u'ы')) + ".csv",
         "имя файла или путь к нему слишком длинные"},
    };
    const std::vector<std::string> before = NamesIn(Work.Path());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = RunProgram({"--export", "Квартира", c.File});
        EXPECT_EQ(run.Status, 1);
        // The whole of standard error is compared, not just the program's own lines, so one stray
        // warning fails the case.
        EXPECT_EQ(run.Errors,
                  "vorsinta: Не удалось записать отчёт «" + c.File + "»: " + c.Reason + ".\n")
            << run.Errors.toStdString();
        EXPECT_EQ(NamesIn(Work.Path()), before);
        EXPECT_EQ(NamesIn(DataFolder), std::vector<std::string>{"Квартира.vrz"});
        // Checked after each case, since two of the targets are other ways to this same file.
        EXPECT_EQ(ReadBytes(problem), Problem);
    }
}

TEST_F(ExportCommandTest, AReportThroughALinkGoesWhereTheLinkLeadsAndStderrStaysQuiet)
{
    const std::filesystem::path elsewhere = Work.Path() / "другая папка";
    std::filesystem::create_directory(elsewhere);
    // An earlier report at the link's target, with bytes that a new report cannot start with.
    WriteBytes(elsewhere / "отчёт.csv", "прежний");
    std::filesystem::create_symlink(elsewhere / "отчёт.csv", Work.Path() / "ссылка.csv");
    // What an export killed before its rename left behind, and a report kept by its link.
    WriteBytes(Work.Path() / ".старый.csv~Ab12Cd34.tmp", "");
    for (const char* file : {"ссылка.csv", "отчёт.pdf"}) {
        SCOPED_TRACE(file);
        const TRun run = RunProgram({"--export", "Квартира", QString::fromUtf8(file)},
                                    {QStringLiteral("XDG_RUNTIME_DIR")});
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Errors, QString()); // not even Qt's warning of a missing runtime folder
    }
    // Replacing the link itself by a file would leave the old report in the other folder. The link
    // must remain and its target must hold the new CSV, known by its byte order mark in place of
    // "прежний".
    EXPECT_TRUE(std::filesystem::is_symlink(Work.Path() / "ссылка.csv"));
    EXPECT_EQ(ReadBytes(elsewhere / "отчёт.csv").substr(0, 3), "\xEF\xBB\xBF");
    // No temporary file is left beside the link's target either.
    EXPECT_EQ(NamesIn(elsewhere), std::vector<std::string>{"отчёт.csv"});
    // The leftover carries the name of another report than those written here, and it is cleared
    // away all the same.
    EXPECT_FALSE(std::filesystem::exists(Work.Path() / ".старый.csv~Ab12Cd34.tmp"));
}

TEST_F(ExportCommandTest, AProblemThatCannotBeReadIsNoReportOfAnEmptyOne)
{
    // Larger than any problem: the program's reading stops at its limit.
    const std::filesystem::path large = DataFolder / "Огромная.vrz";
    WriteBytes(large, "");
    // One byte over the limit: 64 MiB is 67108864 bytes, the file has 67108865. Growing an empty
    // file leaves a hole, so it takes next to no disk space.
    std::filesystem::resize_file(large, (std::uintmax_t{64} << 20) + 1);
    const TRun run = RunProgram({"--export", "Огромная", "отчёт.csv"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Errors, "vorsinta: Не удалось прочитать задачу «Огромная» (" +
                              QString::fromStdString(large.string()) +
                              "): файл больше 64 МиБ, это не файл задачи.\n");
    EXPECT_FALSE(std::filesystem::exists(Work.Path() / "отчёт.csv"));

    // A problem the user may not read (root reads any file: the refusal comes by the seam).
    const TSystemCalls saved = SystemCalls();
    // Only paths with ".vrz" in them are refused, so other files still open as usual. The replaced
    // call works in this process alone, which is why the export is called directly and not through
    // RunProgram.
    SystemCalls().Open = [](const char* path, int flags, mode_t mode) {
        if (std::strstr(path, ".vrz") != nullptr) {
            errno = EACCES;
            return -1;
        }
        // Goes to the real table: SystemCalls() now holds this very function, which would call
        // itself without end.
        return RealSystemCalls().Open(path, flags, mode);
    };
    try {
        ExportProblemReport("Квартира", Work.Path() / "отчёт.csv");
        // Reached only when the export throws nothing, which would mean that an unreadable problem
        // was taken for an empty one.
        ADD_FAILURE() << "the unreadable problem was reported";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("): нет права на чтение этого файла."),
                  std::string::npos)
            << error.what();
    }
    // Put back after the try block, so it is done whether or not the export threw its exception.
    SystemCalls() = saved;
    EXPECT_FALSE(std::filesystem::exists(Work.Path() / "отчёт.csv"));
}

// Refusals that only the seam can make for root: the user's own read-only report, and a
// folder that takes no new file, where the report is not rewritten in place.
TEST_F(ExportCommandTest, AReportIsOnlyEverReplacedAndBlamesTheFileOrTheFolderTruly)
{
    const std::filesystem::path report = Work.Path() / "отчёт.csv";
    WriteBytes(report, "прежний");
    const TSystemCalls saved = SystemCalls();
    struct TCase {
        const char* Name;
        // Changes the table of system calls for one case; the loop puts the saved table back
        // afterwards.
        void (*Refuse)(TSystemCalls&);
        std::string Reason;
    };
    const std::vector<TCase> cases = {
        {"read-only-file",
         [](TSystemCalls& calls) {
             calls.Access = [](const char* path, int mode) {
                 // Only the question whether the report may be written is refused; other paths and
                 // other modes get the system's true answer.
                 if (std::strstr(path, "отчёт.csv") != nullptr && (mode & W_OK) != 0) {
                     errno = EACCES;
                     return -1;
                 }
                 return RealSystemCalls().Access(path, mode);
             };
         },
         "файл защищён от записи."},
        {"folder-takes-no-new-file",
         [](TSystemCalls& calls) {
             calls.Open = [](const char* path, int flags, mode_t mode) {
                 // Refuses just the opens that may create a file. The problem can still be read,
                 // and the old report could still be opened for rewriting in place, so an export
                 // that fell back to that would be caught by the check of its bytes below.
                 if ((flags & O_CREAT) != 0) {
                     errno = EACCES;
                     return -1;
                 }
                 return RealSystemCalls().Open(path, flags, mode);
             };
         },
         "нет права создавать файлы в этой папке, а отчёт записывается только новым файлом на "
         "месте прежнего; выберите другую папку."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Refuse(SystemCalls());
        try {
            ExportProblemReport("Квартира", report);
            ADD_FAILURE() << "no refusal";
        } catch (const std::exception& error) {
            // The whole message is compared, since blaming the folder for a protected file, or the
            // file for a closed folder, would send the user the wrong way.
            EXPECT_EQ(std::string(error.what()),
                      "Не удалось записать отчёт «" + report.string() + "»: " + c.Reason);
        }
        // Put back before the checks and before the next case, so that the refusals do not add up.
        SystemCalls() = saved;
        EXPECT_EQ(ReadBytes(report), "прежний");
        // No temporary file remains after a refusal.
        EXPECT_EQ(NamesIn(Work.Path()), (std::vector<std::string>{"DAT", "отчёт.csv"}));
    }
}

TEST_F(ExportCommandTest, RunsBesideTheWindowThatHoldsTheDataFolder)
{
    // The lock is held by this process while the export runs in another, as when the program's
    // window is open on the same folder.
    const TDataFolderLock window(DataFolder);
    // False means that the lock was free and is now held here; otherwise the run below would prove
    // nothing.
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

// The command's help and messages in the user's language: English holds no Cyrillic letter but
// in what the user typed, Russian is as it has always been.
TEST_F(ExportCommandTest, HelpAndMessagesSpeakTheUsersLanguage)
{
    const QString data = QString::fromStdString(DataFolder.string());
    const QString gone = QString::fromStdString((Work.Path() / "gone" / "report.pdf").string());
    const struct {
        const char* Lang;
        QString Help;
        // The English cases include a problem with a Cyrillic name: the message around it is
        // translated, while the name stays as typed.
        std::vector<std::pair<QStringList, QString>> Messages; // arguments, standard error
    } cases[] = {
        {"en_US.UTF-8",
         "--export <problem>     Write the report of the problem <problem> from the",
         {{{"--export", "Nope", "report.pdf"},
           "vorsinta: There is no problem “Nope” in the folder " + data + "."},
          {{"--export", "Дача", "report.pdf"},
           "vorsinta: There is no problem “Дача” in the folder " + data + "."},
          {{"--export", "Квартира", "report.txt"},
           "vorsinta: A report is saved as a .pdf, .html or .csv file, not as “report.txt”."},
          {{"--export", "Квартира", gone},
           "vorsinta: Could not write the report “" + gone + "”: the folder does not exist."},
          {{"--export", "Квартира"},
           "vorsinta: expected: --export <problem> <file>; more: --help"}}},
        {"ru_RU.UTF-8",
         "--export <задача>      Записать отчёт о задаче <задача> из папки DAT в <файл>",
         {{{"--export", "Nope", "report.pdf"}, "vorsinta: Задачи «Nope» нет в папке " + data + "."},
          {{"--export", "Квартира", "report.txt"},
           "vorsinta: Отчёт сохраняется в файл с расширением .pdf, .html или .csv, а не "
           "«report.txt»."},
          {{"--export", "Квартира", gone},
           "vorsinta: Не удалось записать отчёт «" + gone + "»: такой папки нет."},
          {{"--export", "Квартира"},
           "vorsinta: нужно: --export <задача> <файл>; подробнее: --help"}}},
    };
    // These three outrank LANG in the choice of the language for messages, so if the machine had
    // one set, the LANG given below would have no effect.
    const QStringList unset = {"LANGUAGE", "LC_ALL", "LC_MESSAGES"};
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    for (const auto& [lang, helpLine, messages] : cases) {
        SCOPED_TRACE(lang);
        const QStringList settings = {QStringLiteral("LANG=") + lang};
        const TRun help = RunProgram({"--help"}, unset, settings);
        EXPECT_EQ(help.Status, 0);
        EXPECT_TRUE(help.Output.contains(helpLine)) << help.Output.toStdString();
        // The ban on Cyrillic letters covers the help alone, which quotes nothing the user typed;
        // the messages are compared whole instead.
        if (QString(lang).startsWith("en")) {
            EXPECT_FALSE(help.Output.contains(cyrillic)) << help.Output.toStdString();
        }
        for (const auto& [arguments, message] : messages) {
            const TRun run = RunProgram(arguments, unset, settings);
            EXPECT_EQ(run.Status, 1);
            EXPECT_EQ(OwnLines(run.Errors), QStringList{message}) << run.Errors.toStdString();
        }
    }
}

} // namespace
} // namespace vorsinta::testkit
