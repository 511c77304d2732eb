/*
 * Decides from the raw arguments whether the process is to run as a command, readies Qt for a
 * machine without a display, and then writes the report. The functions taking argc and argv scan
 * plain C strings, so they work before an application object exists; RunCommand needs that object
 * and parses its argument list afresh with Qt's parser. Failures while parsing or exporting end as
 * one line on the standard error and the status 1.
 */
#include "app/CommandLine.h"

#include "app/ExportCommand.h"
#include "platform/Translations.h"
#include "storage/ComUnit.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <strings.h>

namespace vorsinta {

namespace {

constexpr int Success = 0;
constexpr int Failure = 1;

void PrintError(const QString& text)
{
    // The text goes in as an argument of %s, so a percent sign in a file name is printed as it
    // stands.
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 text.toLocal8Bit().constData());
}

std::filesystem::path PathOf(const QString& argument)
{
    // encodeName gives the bytes the file system uses for the name, which keeps Cyrillic names
    // intact on the way from QString to path.
    return std::filesystem::path(QFile::encodeName(argument).toStdString());
}

// Qt's messages (warnings of its own about the environment) go nowhere while a command runs:
// the command's outcome is its status and its own line.
void DropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // A fatal message is still printed, because the process ends here and nothing later could
    // report the cause.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::abort();
    }
}

bool EndsWithCsv(const char* argument)
{
    const std::size_t length = std::strlen(argument);
    // The length test comes first, so that the pointer never falls before the start of a short
    // text. "a.CSV" has length 5 and is compared from offset 1; an empty text gives false.
    return length >= 4 && strncasecmp(argument + length - 4, ".csv", 4) == 0;
}

} // namespace

bool IsExport(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        // The 9 characters compared are "--export" and the equals sign, so a longer option that
        // merely starts with "--export" does not match.
        if (std::strcmp(argv[i], "--export") == 0 || std::strncmp(argv[i], "--export=", 9) == 0) {
            return true;
        }
    }
    return false;
}

bool IsTextExport(int argc, char** argv)
{
    // The file is the argument that is neither an option nor the value of one.
    const char* file = "";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--export") == 0 || std::strcmp(argv[i], "--scenario") == 0) {
            // Steps over the option's value. For "--export P out.csv" the loop passes P and takes
            // out.csv as the file; in the form "--export=P" the value is in the same argument and
            // nothing is skipped.
            ++i;
        } else if (std::strncmp(argv[i], "--", 2) != 0) {
            file = argv[i];
        }
    }
    return IsExport(argc, argv) && EndsWithCsv(file);
}

void PrepareCommand(int argc, char** argv)
{
    if (IsExport(argc, argv)) {
        qInstallMessageHandler(DropQtMessages);
    }
    // Qt picks its platform plugin while the application object is made, so the variable must be
    // set before that. A platform the user has chosen is kept, and a start without arguments is
    // left alone, since a window needs a real display.
    if (argc > 1 && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

bool IsCommand(const QCoreApplication& app)
{
    // The first entry is the program's own name, hence more than 1.
    return app.arguments().size() > 1;
}

int RunCommand(QCoreApplication& app)
{
    // PrepareCommand installs this handler for exports alone; here it covers the other commands
    // too.
    qInstallMessageHandler(DropQtMessages);
    // A report larger than the system lets a file grow fails with its reason, rather than
    // the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    app.setApplicationVersion(QStringLiteral(VORSINTA_VERSION));
    // Must come before the parser is filled: translate looks each text up at the moment of the
    // call.
    InstallTranslations(app);
    QCommandLineParser parser;
    // One literal a line, as --help prints the text.
    // clang-format off
    parser.setApplicationDescription(QCoreApplication::translate(
        "vorsinta::CommandLine",
        "Ворсинта: выбор одной из нескольких альтернатив по нескольким критериям." "\n"
        "Без аргументов открывает окно программы; задачи хранятся в папке DAT текущей папки."));
    // clang-format on
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QCoreApplication::translate(
            "vorsinta::CommandLine",
            "Записать отчёт о задаче <задача> из папки DAT в <файл> и завершиться. "
            "Формат — по расширению файла: .pdf, .html или .csv."),
        QCoreApplication::translate("vorsinta::CommandLine", "задача"));
    parser.addOption(exportOption);
    const QCommandLineOption scenarioOption(
        QStringLiteral("scenario"),
        QCoreApplication::translate(
            "vorsinta::CommandLine",
            "Вместе с --export: отчёт о сценарии <сценарий> задачи, как если бы он был "
            "текущим; задача не меняется."),
        QCoreApplication::translate("vorsinta::CommandLine", "сценарий"));
    parser.addOption(scenarioOption);
    parser.addPositionalArgument(
        QCoreApplication::translate("vorsinta::CommandLine", "файл"),
        QCoreApplication::translate("vorsinta::CommandLine", "Файл отчёта (вместе с --export)."),
        QCoreApplication::translate("vorsinta::CommandLine", "[файл]"));
    // parse, unlike process, neither prints nor exits by itself, so a wrong option is reported
    // through PrintError. In return, help and version have to be handled by hand below.
    if (!parser.parse(app.arguments())) {
        PrintError(parser.errorText());
        return Failure;
    }
    if (parser.isSet(help)) {
        // showHelp and showVersion end the process and do not return.
        parser.showHelp(Success);
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    const QStringList files = parser.positionalArguments();
    // "--export P" without a file, two files, or --scenario without --export all end here.
    if (!parser.isSet(exportOption) || files.size() != 1) {
        PrintError(QCoreApplication::translate(
            "vorsinta::CommandLine", "нужно: --export <задача> <файл>; подробнее: --help"));
        return Failure;
    }
    try {
        // Sets the folder in which the problem is then looked up, so it precedes the export. It
        // stands inside the try because current_path throws when the current directory cannot be
        // read.
        SetStartFolder(std::filesystem::current_path());
        // Stays empty when the option is absent, which asks for the current ranks; an option given
        // with an empty value is still sought as a name.
        std::optional<std::string> scenario;
        if (parser.isSet(scenarioOption)) {
            scenario = parser.value(scenarioOption).toStdString();
        }
        ExportProblemReport(parser.value(exportOption).toStdString(), PathOf(files.front()),
                            scenario);
    } catch (const std::exception& error) {
        PrintError(QString::fromStdString(error.what()));
        return Failure;
    }
    return Success;
}

} // namespace vorsinta
