// The program in each of its languages, page by page: every text a page shows (captions, labels,
// buttons, hints, grids, the analysis tabs), every box it asks, the save dialog's texts and the
// report it writes. In English no Cyrillic letter appears but in what the user typed; in Russian
// no English word does. The names the user typed are Latin, so that a Cyrillic letter in English
// is always the program's.
#include "app/FormInit.h"
#include "app/Pages.h"
#include "grid/StGColl.h"
#include "pages/AnalysisTabs.h"
#include "pages/ListAlt.h"
#include "pages/ListProblem.h"
#include "pages/ListQuality.h"
#include "pages/PageNavigation.h"
#include "pages/Sol2010.h"
#include "platform/Form.h"
#include "platform/Locale.h"
#include "platform/SaveDialog.h"
#include "platform/Translations.h"
#include "reportview/ProblemReport.h"
#include "reportview/ReportCommands.h"
#include "storage/ComUnit.h"
#include "storage/ProblemStore.h"
#include "storage/TextEncoding.h"
#include "testkit/Cp1251File.h"
#include "testkit/TestKit.h"
#include "testkit/ToolRun.h"
#include "testkit/WorkFolder.h"
#include "testkit/gui/GuiDriver.h"
#include "testkit/gui/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace vorsinta::testkit {
namespace {

const char* const HousingFile = "[Alt]\nA_0=Flat in town\nA_1=Large flat\nA_2=Cottage\nCount=3\n"
                                "[Qual]\nQ_0=Price\nQ_1=Commute\nQ_2=Quiet\nCount=3\n"
                                "[Index]\n"
                                "Ind_Q_0=1\nInd_A_0*0=3\nInd_A_0*1=2\nInd_A_0*2=1\n"
                                "Ind_Q_1=2\nInd_A_1*0=1\nInd_A_1*1=3\nInd_A_1*2=4\n"
                                "Ind_Q_2=4\nInd_A_2*0=5\nInd_A_2*1=2\nInd_A_2*2=1\n";

// One alternative only: the alternatives page refuses to go on with it.
const char* const LoneFile = "[Alt]\nA_0=Flat in town\nCount=1\n[Qual]\nQ_0=Price\nCount=1\n";

// What the user typed, taken out of a text before its language is checked.
const QStringList UserData = {"Housing", "Flat in town", "Large flat", "Cottage",
                              "Price",   "Commute",      "Quiet",      "Lone"};

// Latin words that Russian texts hold as they are: formats, extensions, the data folder, the
// keys of a shortcut.
const QStringList LatinInRussian = {"PDF", "HTML", "CSV",      "pdf",  "html",  "csv", "OK",
                                    "DAT", "vrz",  "Vorsinta", "Ctrl", "Shift", "Z"};

// The texts found so far, each with where it was seen.
using TTexts = std::vector<std::pair<QString, QString>>;

void Add(TTexts& texts, const QString& where, const QString& text)
{
    if (!text.isEmpty()) {
        texts.emplace_back(where, text);
    }
}

// Every text that page shows or hands a screen reader, its hints included.
void CollectPage(TTexts& texts, const QString& name, QWidget* page)
{
    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    widgets.prepend(page);
    for (QWidget* widget : widgets) {
        const QString where =
            name + "/" + widget->metaObject()->className() + " " + widget->objectName();
        Add(texts, where + " caption", widget->windowTitle());
        Add(texts, where + " hint", widget->toolTip());
        Add(texts, where + " status tip", widget->statusTip());
        Add(texts, where + " what's this", widget->whatsThis());
        Add(texts, where + " accessible name", widget->accessibleName());
        Add(texts, where + " accessible description", widget->accessibleDescription());
        Add(texts, where + " accessible text", AccessibleText(widget, QAccessible::Value));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            Add(texts, where, label->text());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            Add(texts, where, button->text());
        }
        if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            Add(texts, where, box->title());
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            Add(texts, where, edit->toPlainText());
        }
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            Add(texts, where + " placeholder", line->placeholderText());
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Add(texts, where + " tab", tabs->tabText(i));
                Add(texts, where + " tab hint", tabs->tabToolTip(i));
            }
        }
        if (auto* grid = qobject_cast<TStGCollect*>(widget)) {
            for (int row = 0; row < grid->RowCount(); ++row) {
                for (int col = 0; col < grid->ColCount(); ++col) {
                    Add(texts, where + QStringLiteral(" cell %1,%2").arg(col).arg(row),
                        grid->Cells(col, row));
                }
            }
        }
        for (QAction* action : widget->actions()) {
            Add(texts, where + " action", action->text());
            Add(texts, where + " action hint", action->toolTip());
        }
    }
    // The undo and redo buttons' hints are checked here once those pages' undo texts are done.
}

// Waits for the report commands that run off the user-interface thread.
void WaitForReports()
{
    ASSERT_TRUE(QTest::qWaitFor([] { return ReportWritesUnderway() == 0; }, WaitLimitMs));
}

const QRegularExpression& Cyrillic()
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return cyrillic;
}

// The words of text in the other language than language, after the user's data is taken out.
// A PDF's text comes with ligatures ("ﬂ") and names broken over lines, an HTML page with its
// markup, which is no word of a language; the picture's description (alt) stays.
QStringList ForeignWords(QString text, TLanguage language)
{
    static const QRegularExpression style(QStringLiteral("<style>.*</style>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression alt(QStringLiteral("alt=\"([^\"]*)\""));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    text.remove(style).replace(alt, QStringLiteral(">\\1<")).remove(tag);
    text = text.normalized(QString::NormalizationForm_KC).replace(space, QStringLiteral(" "));
    for (const QString& name : UserData) {
        text.remove(name);
    }
    static const QRegularExpression cyrillicWord(QStringLiteral("\\p{Cyrillic}+"));
    static const QRegularExpression latinWord(QStringLiteral("\\b[A-Za-z]{2,}\\b"));
    QStringList words;
    auto matches = (language == TLanguage::English ? cyrillicWord : latinWord).globalMatch(text);
    while (matches.hasNext()) {
        const QString word = matches.next().captured();
        if (language == TLanguage::English || !LatinInRussian.contains(word)) {
            words.push_back(word);
        }
    }
    return words;
}

class LanguageTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(QChar(','));
        std::filesystem::create_directory(DataFolder);
        PinReportTime(QDateTime(QDate(2026, 12, 24), QTime(10, 0)));
    }
    void TearDown() override
    {
        SetSaveAnswerer({});
        PinReportTime(std::nullopt);
        SetDecimalSeparator(QChar());
        InstallTranslations(*qApp, TLanguage::Russian);
    }

    void OpenProblem(const char* text, const std::string& name)
    {
        CurrentProblemPath = DataFolder / (name + ".vrz");
        WriteBytes(CurrentProblemPath, Cp1251FileBytes(text));
        OpenCurrentProblem();
    }

    // Every text of the program in language, from the pages built in it.
    TTexts ProgramTexts(TLanguage language)
    {
        EXPECT_TRUE(InstallTranslations(*qApp, language));
        std::filesystem::remove_all(DataFolder);
        std::filesystem::create_directory(DataFolder);
        TPages pages; // the introduction page sets the data folder and its default problem
        OpenProblem(HousingFile, "Housing");
        TTexts texts;

        CollectPage(texts, "introduction", pages.FormInit.get());

        TFormListProblem* problems = pages.FormListProblem.get();
        problems->Show();
        CollectPage(texts, "problems", problems);
        problems->SaveAsPrimerExecute(); // the template of Housing
        problems->SaveAsPrimerExecute(); // asks to replace it
        problems->LoadPrimerExecute();   // asks to replace the problem
        problems->DelPrimerExecute();    // asks to delete the template
        problems->DeleteExecute();       // asks to delete the problem
        CollectPage(texts, "problems with a template", problems);
        problems->Hide();

        CollectPage(texts, "alternatives", pages.FormListAlt.get());
        CollectPage(texts, "criteria", pages.FormListQuality.get());

        TFormSol2010* matrix = pages.FormSol2010.get();
        matrix->Show();
        matrix->ButAnalysis->setChecked(true);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !matrix->TabsAnalysis->Why->toPlainText().contains(QChar(u'…')); },
            WaitLimitMs))
            << "the robustness figure did not come";
        for (int tab = 0; tab < matrix->TabsAnalysis->count(); ++tab) {
            // The scenario tab is checked here once its texts are done.
            matrix->TabsAnalysis->setCurrentIndex(tab);
            matrix->StGSol->SetCol(1);
            matrix->StGSol->SetRow(1); // the sweep of Price's importance
            QCoreApplication::processEvents();
            CollectPage(texts, "matrix, tab " + matrix->TabsAnalysis->tabText(tab), matrix);
        }
        AddReports(texts, matrix);
        TCloseAction action = caHide;
        AskExitQuestion(matrix, action);
        matrix->Hide();

        OpenProblem(LoneFile, "Lone");
        pages.FormListAlt->Show();
        pages.FormListAlt->NextExecute(); // refuses a single alternative
        pages.FormListAlt->Hide();

        // Qt's own buttons, as its dialogs (the file dialog, the print preview) show them.
        const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                       QDialogButtonBox::Save | QDialogButtonBox::Open |
                                       QDialogButtonBox::Close | QDialogButtonBox::Yes |
                                       QDialogButtonBox::No | QDialogButtonBox::Discard);
        for (QAbstractButton* button : buttons.buttons()) {
            Add(texts, "Qt's button", button->text());
        }

        for (const TMessageRequest& request : Answers.Asked()) {
            Add(texts, "box caption", request.Caption);
            Add(texts, "box", request.Text);
        }
        EXPECT_EQ(Answers.Asked().size(), 6u) << "every box above was asked";
        Answers.Forget();
        return texts;
    }

    // The report saved in each format through the save dialog, whose texts are recorded too.
    void AddReports(TTexts& texts, TFormSol2010* matrix)
    {
        for (const char* extension : {"pdf", "html", "csv"}) {
            const std::filesystem::path file = Folder.Path() / (std::string("report.") + extension);
            SetSaveAnswerer([&](const TSaveRequest& request) -> std::optional<TSaveChoice> {
                Add(texts, "save dialog caption", request.Caption);
                for (const QString& filter : request.Filters) {
                    Add(texts, "save dialog filter", filter);
                }
                return TSaveChoice{QString::fromStdString(file.string()), request.Filters[0]};
            });
            matrix->SaveReport->trigger();
            WaitForReports();
            ASSERT_TRUE(std::filesystem::exists(file)) << file;
            Add(texts, QString("report ") + extension,
                QString::fromStdString(std::string(extension) == "pdf" ? PdfText(file)
                                                                       : ReadBytes(file)));
        }
    }

    TScriptedAnswers Answers;
    TWorkFolder Folder;
};

TEST_F(LanguageTableTest, EveryTextIsInTheProgramsLanguage)
{
    const struct {
        TLanguage Language;
        QStringList Expected; // a few texts of the pages, to show the language is in force
    } cases[] = {
        {TLanguage::English,
         {"Continue", "Back", "list of alternatives", "Best choice", "Cancel", "Report", "Yes"}},
        {TLanguage::Russian,
         {"Продолжить", "Вернуться", "cписок альтернатив", "Лучший выбор", "Отмена", "Отчёт",
          "Да"}},
    };
    for (const auto& [language, expected] : cases) {
        SCOPED_TRACE(language == TLanguage::English ? "English" : "Russian");
        const TTexts texts = ProgramTexts(language);
        QString all;
        for (const auto& [where, text] : texts) {
            all += text + "\n";
            const QStringList foreign = ForeignWords(text, language);
            EXPECT_TRUE(foreign.isEmpty())
                << where.toStdString() << ": " << foreign.join(", ").toStdString() << " in «"
                << text.left(300).toStdString() << "»";
        }
        for (const QString& text : expected) {
            EXPECT_TRUE(all.contains(text)) << text.toStdString();
        }
    }
}

// A template is named in the language in force; one named in Russian, as every template made
// before, still makes its problem under the problem's own name in English.
TEST_F(LanguageTableTest, TemplateDefaultsFollowTheLanguage)
{
    const struct {
        TLanguage Language;
        std::string Template;
        std::string FirstAlternative;
    } cases[] = {
        {TLanguage::English, "Template Housing", "First alternative"},
        {TLanguage::Russian, "Шаблон Housing", "Первый вариант"},
    };
    for (const auto& [language, templateName, firstAlternative] : cases) {
        InstallProgramTranslations(*qApp, language);
        OpenProblem(HousingFile, "Housing");
        EXPECT_EQ(TemplateNameForProblem("Housing"), templateName);
        SaveProblemAsTemplate("Housing");
        const std::string bytes = ReadBytes(DataFolder / (templateName + ".vrt"));
        const std::string made = DecodeText(bytes, DetectEncoding(bytes));
        EXPECT_NE(made.find("A_0=" + firstAlternative), std::string::npos) << made;
        DeleteTemplateFile(templateName);
    }
    InstallProgramTranslations(*qApp, TLanguage::English);
    EXPECT_EQ(ProblemNameForTemplate("Template House"), "House");
    EXPECT_EQ(ProblemNameForTemplate("Шаблон Дом"), "Дом");
    EXPECT_EQ(ProblemNameForTemplate("My own"), "My own");
    InstallProgramTranslations(*qApp, TLanguage::Russian);
    EXPECT_EQ(ProblemNameForTemplate("Шаблон Дом"), "Дом");
    EXPECT_EQ(ProblemNameForTemplate("Template House"), "Template House")
        << "an English prefix is a name in Russian";
}

// The real program in an English environment writes its report without a Russian word.
TEST_F(LanguageTableTest, ExportInAnEnglishEnvironmentHoldsNoCyrillic)
{
    OpenProblem(HousingFile, "Housing");
    for (const char* extension : {"csv", "html", "pdf"}) {
        SCOPED_TRACE(extension);
        const std::string file = std::string("report.") + extension;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert("LANG", "en_US.UTF-8");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QString::fromStdString(Folder.Path().string()));
        program.start(VORSINTA_PROGRAM, {"--export", "Housing", QString::fromStdString(file)});
        ASSERT_TRUE(program.waitForFinished(60000));
        ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        const std::filesystem::path path = Folder.Path() / file;
        const QString text = QString::fromStdString(
            std::string(extension) == "pdf" ? PdfText(path) : ReadBytes(path));
        EXPECT_FALSE(text.contains(Cyrillic())) << text.toStdString();
        EXPECT_TRUE(text.contains("Best choice")) << text.toStdString();
    }
}

} // namespace
} // namespace vorsinta::testkit
