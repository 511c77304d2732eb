/*
 * Carries out the commands that save a report to a file and show it for printing. Saving proposes
 * a path, turns the user's choice into a file name with a format, writes the report and then
 * remembers the folder for the next proposal.
 */
#include "pages/ReportCommands.h"

#include "pages/ReportDocument.h"
#include "pages/ReportFile.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/PrintPreview.h"
#include "platform/SaveDialog.h"
#include "storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QStandardPaths>
#include <optional>

namespace vorsinta {

namespace {

struct TReportFilter {
    QString Filter;
    QString Extension;
};

// The order matters: the first entry gives the extension of the proposed name. ChosenReportFile
// finds an entry by comparing its whole text with the chosen filter, so the dialog must be offered
// these same strings.
const QList<TReportFilter> Filters = {
    {QStringLiteral("Отчёт PDF (*.pdf)"), QStringLiteral(".pdf")},
    {QStringLiteral("Страница HTML (*.html)"), QStringLiteral(".html")},
    {QStringLiteral("Таблица CSV (*.csv)"), QStringLiteral(".csv")},
};

// The folder of the last saved report, for this run only: the program keeps no settings.
std::optional<QString>& LastReportFolder()
{
    static std::optional<QString> folder;
    return folder;
}

QString StartFolder()
{
    // Documents is proposed until a report has been saved in this run.
    if (LastReportFolder())
        return *LastReportFolder();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::filesystem::path PathOf(const QString& text)
{
    return std::filesystem::path(QFile::encodeName(text).toStdString());
}

QString DocumentName(const TReport& report)
{
    return QString::fromStdString(std::string(ReportTitle) + ": " + report.ProblemName);
}

} // namespace

QStringList ReportFilters()
{
    QStringList filters;
    for (const TReportFilter& filter : Filters)
        filters << filter.Filter;
    return filters;
}

QString ProposedReportPath(const std::string& problemName)
{
    return QDir(StartFolder())
        .filePath(QString::fromStdString(problemName) + Filters.front().Extension);
}

std::filesystem::path ChosenReportFile(const TSaveChoice& choice)
{
    // A format found in the typed name wins over the filter: "a.html" stays so even under the CSV
    // filter. Otherwise the filter's extension is appended, not substituted, so "a" under the CSV
    // filter becomes "a.csv".
    std::filesystem::path file = PathOf(choice.Path);
    if (ReportFormatOf(file))
        return file;
    for (const TReportFilter& filter : Filters) {
        if (filter.Filter == choice.Filter)
            return PathOf(choice.Path + filter.Extension);
    }
    // No entry has the chosen filter's text, so the path goes on as typed.
    return file;
}

void SaveReportAsked(QWidget* parent, const TReport& report)
{
    const std::optional<TSaveChoice> choice =
        AskSaveFile(parent, {QStringLiteral("Сохранить отчёт о выборе"),
                             ProposedReportPath(report.ProblemName), ReportFilters()});
    if (!choice)
        return;
    const std::filesystem::path file = ChosenReportFile(*choice);
    try {
        WriteReport(report, file);
    } catch (const EReportError& error) {
        // Returning here leaves the remembered folder as it was, so a failed save does not change
        // the next proposal.
        MessageDlg(parent, QString::fromStdString(error.what()), QStringLiteral("Ошибка"),
                   TMsgIcon::Error, TMsgButtons::Ok);
        return;
    }
    LastReportFolder() = QString::fromStdString(FolderOf(file).string());
}

void PrintReportAsked(QWidget* parent, const TReport& report)
{
    // The callback holds report by reference, so report must live as long as the preview may call
    // it.
    ShowPrintPreview(
        parent, {DocumentName(report), ReportPageLayout(),
                 [&report](QPrinter& printer) { Guarded([&] { PrintReport(report, printer); }); }});
}

} // namespace vorsinta
