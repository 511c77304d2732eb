// The choice of the language and the catalogues put in force for it: the program's (a text of
// the core and one of the Qt layer) and Qt's own.
#include "platform/Translations.h"
#include "model/AnnouncementText.h"
#include "model/Translate.h"
#include "platform/Application.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>
#include <new>

namespace vorsinta {
namespace {

// The expected texts have a no-break space before the percent sign; the named constant keeps it
// apart from an ordinary space, which looks the same.
const std::string Nbsp = "\u00a0";

TEST(LanguageTest, TheFirstLanguageTheProgramHasElseEnglishElseRussian)
{
    // The user's order decides: "uk" is passed over and "ru-RU" is taken, and with "en-GB" first
    // the later "ru-RU" does not count. A list of foreign languages only gives English, while "C"
    // or an empty list, which name no language at all, give Russian.
    const struct {
        QStringList UserLanguages;
        TLanguage Language;
    } cases[] = {
        {{"uk-UA", "uk", "ru-RU", "ru"}, TLanguage::Russian},
        {{"de-DE", "de", "en-US", "en"}, TLanguage::English},
        {{"en-GB", "ru-RU"}, TLanguage::English},
        {{"de-DE", "de"}, TLanguage::English},
        {{"ja"}, TLanguage::English},
        {{"C"}, TLanguage::Russian},
        {{}, TLanguage::Russian},
        {{"ru"}, TLanguage::Russian},
    };
    for (const auto& [userLanguages, language] : cases) {
        EXPECT_EQ(LanguageFor(userLanguages), language)
            << userLanguages.join(QLatin1Char(',')).toStdString();
    }
}

QString CancelText()
{
    // The box is built on each call, so its caption shows which of Qt's catalogues is in force
    // now.
    const QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

// The text of the error box for an exhausted memory: a text of the Qt layer.
QString OutOfMemoryText()
{
    QString text;
    // The answerer takes the place of the box: it receives the request, keeps the text and answers
    // at once, so ShowException returns without a user.
    SetMessageAnswerer([&](const TMessageRequest& request) {
        text = request.Text;
        return TMsgAnswer::Ok;
    });
    TApplication::ShowException(std::bad_alloc());
    // The answerer refers to the local text, so it has to be removed before this function returns.
    SetMessageAnswerer({});
    return text;
}

// Makes a tie of the given size: one criterion and nothing but ones put all alternatives level, so
// 4 of them get 100 / 4 = 25,00% each. There are nine names, which sets the upper limit for the
// argument. The comma comes from the names, not from the language, and so appears in the English
// texts too.
std::string TieOf(int alternatives)
{
    const TAnalysisNames names{std::vector<std::string>(9, "x"), {"C"}, ","};
    return ResultAnnouncement(Analyse({{1}, {std::vector<int32_t>(alternatives, 1)}}), std::nullopt,
                              names);
}

// The installed translators belong to the application object and outlast a case, so each case
// installs the language it needs and the fixture puts Russian back.
class TranslationsTest : public ::testing::Test {
protected:
    // The next cases start from Russian, the language of every other test.
    void TearDown() override { InstallTranslations(*qApp, TLanguage::Russian); }
};

TEST_F(TranslationsTest, EnglishTranslatesTheProgramAndQt)
{
    // Russian goes first, so that the English below has to displace a catalogue already in force
    // and not merely find Qt's built-in texts.
    InstallTranslations(*qApp, TLanguage::Russian);
    ASSERT_EQ(CancelText(), QStringLiteral("Отмена"));

    ASSERT_TRUE(InstallTranslations(*qApp, TLanguage::English));

    EXPECT_EQ(CancelText(), QStringLiteral("Cancel")) << "Qt's Russian catalogue is gone";
    EXPECT_EQ(OutOfMemoryText(), QStringLiteral("Not enough memory."));
    const TAnalysisNames names{{"Cottage", "Flat"}, {"Price"}, "."};
    // The entries 1 and 3 give shares of 3 to 1 for the first alternative, 3 / 4 = 75.00%, with
    // the point taken from the names. Keep of 0.45 becomes 45%, and Exact = false adds the
    // "about".
    EXPECT_EQ(ResultAnnouncement(Analyse({{1}, {{1, 3}}}),
                                 TRobustness{.Keep = 0.45, .Exact = false}, names),
              "Best choice: “Cottage”, 75.00" + Nbsp + "%. Robustness: about 45" + Nbsp + "%.");
    EXPECT_EQ(TieOf(2), "2 alternatives share first place, 50,00" + Nbsp + "% each.");
    EXPECT_EQ(TieOf(5), "5 alternatives share first place, 20,00" + Nbsp + "% each.");
}

TEST_F(TranslationsTest, RussianKeepsTheSourceTextsAndTakesItsPluralFormsFromTheCatalogue)
{
    ASSERT_TRUE(InstallTranslations(*qApp, TLanguage::Russian));

    EXPECT_EQ(CancelText(), QStringLiteral("Отмена"));
    EXPECT_EQ(OutOfMemoryText(), QStringLiteral("Недостаточно памяти."));
    // 2 and 4 share one plural form and 5 takes another, so a text that ignored the count would
    // fail on one of these lines.
    EXPECT_EQ(TieOf(2), "Первое место делят 2 альтернативы, у каждой 50,00" + Nbsp + "%.");
    EXPECT_EQ(TieOf(4), "Первое место делят 4 альтернативы, у каждой 25,00" + Nbsp + "%.");
    EXPECT_EQ(TieOf(5), "Первое место делят 5 альтернатив, у каждой 20,00" + Nbsp + "%.");
}

// Every plural text in the forms of each language, read from the catalogues as the program reads
// them: Russian has a form for 1 and 21, one for 2 and 22, one for 5, 11 and 25; English one for 1
// and one for the rest.
TEST_F(TranslationsTest, EveryPluralTextTakesTheFormOfItsCount)
{
    // One language's forms of a text. "#" marks the place of the count; "%1" stays in the expected
    // text, since Translate is given the count only.
    struct TForms {
        std::string One, Few, Many;
    };
    // The two entries for "%n шагов" have the same context and source and differ in the
    // disambiguation alone: for 1 the first gives "1 шаг" and the second "1 шага". A lookup that
    // dropped it would mix them up.
    const struct {
        const char* Context;
        const char* Source;
        const char* Disambiguation;
        TForms Russian;
        TForms English; // One, and Few for every other count
    } texts[] = {
        {"AnalysisText",
         "Первое место делят %n альтернатив: баллы равны.",
         nullptr,
         {"Первое место делят # альтернатива: баллы равны.",
          "Первое место делят # альтернативы: баллы равны.",
          "Первое место делят # альтернатив: баллы равны."},
         {"# alternative shares first place: the scores are equal.",
          "# alternatives share first place: their scores are equal.", ""}},
        {"AnalysisText",
         "%n шагов",
         "nominative",
         {"# шаг", "# шага", "# шагов"},
         {"# step", "# steps", ""}},
        {"AnalysisText",
         "%n шагов",
         "genitive",
         {"# шага", "# шагов", "# шагов"},
         {"# step", "# steps", ""}},
        {"AnnouncementText",
         "Первое место делят %n альтернатив, у каждой %1.",
         nullptr,
         {"Первое место делят # альтернатива, у каждой %1.",
          "Первое место делят # альтернативы, у каждой %1.",
          "Первое место делят # альтернатив, у каждой %1."},
         {"# alternative shares first place, %1.", "# alternatives share first place, %1 each.",
          ""}},
        {"ReportCsv",
         "по %n случайным соседним матрицам",
         nullptr,
         {"по # случайной соседней матрице", "по # случайным соседним матрицам",
          "по # случайным соседним матрицам"},
         {"from # random neighboring matrix", "from # random neighboring matrices", ""}},
    };
    enum EForm { One, Few, Many };
    const struct {
        int Count;
        EForm Russian;
    } counts[] = {{1, One}, {2, Few}, {5, Many}, {11, Many}, {21, One}, {22, Few}, {25, Many}};
    const auto withCount = [](std::string form, int count) {
        // Each form must contain a "#": without one, find() gives npos and replace() throws. The
        // form is a copy, so the table stays unchanged for the next count.
        form.replace(form.find('#'), 1, std::to_string(count));
        return form;
    };
    for (const TLanguage language : {TLanguage::Russian, TLanguage::English}) {
        // Only the program's catalogue is exchanged here, as no text of Qt's is read in this case.
        InstallProgramTranslations(*qApp, language);
        for (const auto& text : texts) {
            for (const auto& [count, russianForm] : counts) {
                const TForms& forms = language == TLanguage::Russian ? text.Russian : text.English;
                // Russian goes by the form listed with the count, English by whether the count is
                // exactly 1. For 21 this picks "21 шаг" but "21 steps".
                const std::string& form = language == TLanguage::Russian
                                              ? (russianForm == One   ? forms.One
                                                 : russianForm == Few ? forms.Few
                                                                      : forms.Many)
                                              : (count == 1 ? forms.One : forms.Few);
                EXPECT_EQ(Translate(text.Context, text.Source, text.Disambiguation, count),
                          withCount(form, count))
                    << text.Source << " " << count;
            }
        }
    }
}

// The language as the program finds it in the environment, in a process of its own for each.
TEST(UserLanguageTest, FollowsTheEnvironmentAndBringsQtsTextsInTheSameLanguage)
{
    // The rows also fix the precedence of the variables: LC_MESSAGES overrides LANG, LC_ALL
    // overrides LANG, and LANGUAGE is a list tried from the left. The C and POSIX locales and an
    // environment without any of them give Russian.
    const struct {
        QStringList Environment;
        QString Language;
        QString Cancel;
    } cases[] = {
        {{"LANGUAGE=uk:ru", "LANG=uk_UA.UTF-8"}, "ru", "Отмена"},
        {{"LANGUAGE=de:en", "LANG=de_DE.UTF-8"}, "en", "Cancel"},
        {{"LANG=de_DE.UTF-8"}, "en", "Cancel"},
        {{"LANG=ru_RU.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, "en", "Cancel"},
        {{"LANG=en_US.UTF-8", "LC_ALL=ru_RU.UTF-8"}, "ru", "Отмена"},
        {{"LC_ALL=C"}, "ru", "Отмена"},
        {{"LANG=POSIX"}, "ru", "Отмена"},
        {{}, "ru", "Отмена"},
    };
    for (const auto& [environment, language, cancel] : cases) {
        const std::string label = environment.join(QLatin1Char(' ')).toStdString();
        // The probe inherits the rest of the environment, but the four variables are removed
        // first. Otherwise the locale the tests run under would leak in, and the empty case would
        // not be empty.
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            variables.remove(QString::fromLatin1(name));
        }
        for (const QString& setting : environment) {
            // The split is at the first "=": "LANGUAGE=uk:ru" gives the name LANGUAGE and the
            // value "uk:ru".
            variables.insert(setting.section(QLatin1Char('='), 0, 0),
                             setting.section(QLatin1Char('='), 1));
        }
        QProcess probe;
        probe.setProcessEnvironment(variables);
        // The macro has to expand to a string literal with the path of the probe program, as
        // QStringLiteral accepts nothing else.
        probe.start(QStringLiteral(VORSINTA_LANGUAGE_PROBE), {});
        // Also false when the probe could not be started; the limit is a minute.
        ASSERT_TRUE(probe.waitForFinished(60000)) << label;
        const QStringList lines =
            QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The probe ends each of its four lines with a line break, so a full output splits into
        // five parts, the last one empty. Fewer than four would put the indexing below out of
        // range.
        ASSERT_GE(lines.size(), 4) << label;
        EXPECT_EQ(lines[0], language) << label;
        EXPECT_EQ(lines[1], QStringLiteral("qt")) << label;
        EXPECT_EQ(lines[2], cancel) << label;
        // The probe ties two alternatives and passes a comma as separator, so both languages show
        // "50,00". This line proves the program's own catalogue, as the Cancel button above does
        // Qt's.
        EXPECT_EQ(lines[3], language == "en" ? QStringLiteral("2 alternatives share first place, "
                                                              "50,00\u00a0% each.")
                                             : QStringLiteral("Первое место делят 2 альтернативы, "
                                                              "у каждой 50,00\u00a0%."))
            << label;
    }
}

} // namespace
} // namespace vorsinta
