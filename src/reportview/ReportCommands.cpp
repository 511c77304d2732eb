#include "reportview/ReportCommands.h"

#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/PrintPreview.h"
#include "platform/SaveDialog.h"
#include "reportview/ReportDocument.h"
#include "reportview/ReportFile.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>
#include <exception>
#include <optional>
#include <thread>

namespace vorsinta {

namespace {

struct TReportFilter {
    const char* Filter; // translated where it is shown
    QString Extension;
};

const QList<TReportFilter> Filters = {
    {QT_TRANSLATE_NOOP("vorsinta::ReportCommands", "Отчёт PDF (*.pdf)"), QStringLiteral(".pdf")},
    {QT_TRANSLATE_NOOP("vorsinta::ReportCommands", "Страница HTML (*.html)"),
     QStringLiteral(".html")},
    {QT_TRANSLATE_NOOP("vorsinta::ReportCommands", "Таблица CSV (*.csv)"), QStringLiteral(".csv")},
};

QString FilterText(const TReportFilter& filter)
{
    return QCoreApplication::translate("vorsinta::ReportCommands", filter.Filter);
}

// The folder of the last saved report, for this run only: the program keeps no settings.
std::optional<QString>& LastReportFolder()
{
    static std::optional<QString> folder;
    return folder;
}

QString StartFolder()
{
    if (LastReportFolder()) {
        return *LastReportFolder();
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::filesystem::path PathOf(const QString& text)
{
    return std::filesystem::path(QFile::encodeName(text).toStdString());
}

QString DocumentName(const TReport& report)
{
    return QString::fromStdString(LabelledText(ReportTitle(), report.ProblemName));
}

// One report being made and written off the user-interface thread; the outcome comes back to
// it: an error in a box over the page, or the folder to propose next time. The page may be
// edited meanwhile: the report is of the ranks at the moment of the command. Destroyed with
// the page, it waits for its thread, which holds copies only and ends within a fraction of a
// second.
class TReportWriting : public QObject {
public:
    TReportWriting(QWidget* page, TReportSource source, std::filesystem::path file)
        : QObject(page), FPage(page)
    {
        ++Underway;
        FThread = std::jthread([this, source = std::move(source), file = std::move(file)] {
            std::string error;
            try {
                WriteReport(BuildReport(source), file);
            } catch (const std::exception& failure) {
                error = failure.what();
            }
            QMetaObject::invokeMethod(
                this, [this, error, file] { Finish(error, file); }, Qt::QueuedConnection);
        });
    }

    ~TReportWriting() override
    {
        if (!FFinished) {
            --Underway; // the page is closing: the thread still writes the file, then ends
        }
    }

    static inline int Underway = 0;

private:
    void Finish(const std::string& error, const std::filesystem::path& file)
    {
        FFinished = true;
        --Underway;
        if (error.empty()) {
            LastReportFolder() = QString::fromStdString(FolderOf(file).string());
        } else {
            MessageDlg(FPage, QString::fromStdString(error), ErrorCaption(), TMsgIcon::Error,
                       TMsgButtons::Ok);
        }
        deleteLater();
    }

    QWidget* FPage;
    bool FFinished = false;
    std::jthread FThread; // last: joined before the rest of the object goes
};

} // namespace

QStringList ReportFilters()
{
    QStringList filters;
    for (const TReportFilter& filter : Filters) {
        filters << FilterText(filter);
    }
    return filters;
}

QString ProposedReportPath(const std::string& problemName)
{
    return QDir(StartFolder())
        .filePath(QString::fromStdString(problemName) + Filters.front().Extension);
}

std::filesystem::path ChosenReportFile(const TSaveChoice& choice)
{
    std::filesystem::path file = PathOf(choice.Path);
    if (ReportFormatOf(file)) {
        return file;
    }
    for (const TReportFilter& filter : Filters) {
        if (FilterText(filter) == choice.Filter) {
            return PathOf(choice.Path + filter.Extension);
        }
    }
    return file;
}

void SaveReportAsked(QWidget* parent, const TReportSource& source)
{
    const std::optional<TSaveChoice> choice = AskSaveFile(
        parent,
        {QCoreApplication::translate("vorsinta::ReportCommands", "Сохранить отчёт о выборе"),
         ProposedReportPath(source.ProblemName), ReportFilters()});
    if (!choice) {
        return;
    }
    new TReportWriting(parent, source, ChosenReportFile(*choice));
}

int ReportWritesUnderway()
{
    return TReportWriting::Underway;
}

void PrintReportAsked(QWidget* parent, const TReportSource& source)
{
    const TReport report = BuildReport(source);
    ShowPrintPreview(
        parent, {DocumentName(report), ReportPageLayout(report),
                 [&report](QPrinter& printer) { Guarded([&] { PrintReport(report, printer); }); }});
}

} // namespace vorsinta
