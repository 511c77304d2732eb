// The alternatives page and the criteria page work alike on their own sections; every case
// runs on both.
#include "pages/PageFixture.h"
#include "testkit/SystemCallCounter.h"

#include "grid/StGColl.h"
#include "pages/EditedName.h"
#include "pages/ListAlt.h"
#include "pages/ListQuality.h"
#include "platform/BitBtn.h"
#include "platform/Form.h"
#include "platform/Locale.h"
#include "storage/ComUnit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorsinta::testkit {
namespace {

// What tells the two pages apart.
struct TListPageKind {
    std::string Label;
    std::string Section;
    std::string KeyPrefix;
    // The page appends a number to this stem when it adds an item, hence the blank at its end.
    QString DefaultName;
    QString Caption;
    // The leading blanks are part of the expected header cell; the editor's accessible name uses
    // the text without them.
    QString Header;
    QString CountMessage;
    QString GridName; // for a screen reader
    int HelpLines;
    QString FirstHelpLine;
    QString LastHelpLine;
    std::string OtherSection; // the other list page's section
    bool RebuildsJudgements;  // whether going forward rebuilds section QualM
    // A factory rather than a finished page: the table is built when the tests are registered,
    // while a widget may only be created once the application object exists.
    std::function<std::unique_ptr<TFormStart>()> Create;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TListPageKind. Without it a failure would print the parameter as raw bytes.
void PrintTo(const TListPageKind& kind, std::ostream* out)
{
    *out << kind.Label;
}

// Gives the parameters of ListPagesTest, one entry per page. The list is built on the first call
// and lives until the program ends, so the reference stays valid.
const std::vector<TListPageKind>& PageKinds()
{
    static const std::vector<TListPageKind> kinds = {
        {"alternatives", "Alt", "A_", "Альтернатива номер ",
         "Ворсинта Трамель 2020   | cписок альтернатив", "     Альтернативы",
         "Количество альтернатив должно быть в интервале от 2 до 9.", "Список альтернатив", 26,
         "В левой части окна Вы видите список ", "\"Продолжить\".", "Qual", false,
         [] { return std::unique_ptr<TFormStart>(TForm::CreateForm<TFormListAlt>()); }},
        {"criteria", "Qual", "Q_", "Критерий номер ", "Ворсинта Трамель 2020   | список критериев",
         "   Критерии", "Количество критериев должно быть интервале от 2 до 9.", "Список критериев",
         25, "В левой части окна Вы видите список ", "\"Продолжить\".", "Alt", true,
         [] { return std::unique_ptr<TFormStart>(TForm::CreateForm<TFormListQuality>()); }},
    };
    return kinds;
}

// Runs each case on the page its parameter creates, placed between two plain forms. A test stores
// a problem file, shows the page, works it by mouse and keyboard and compares the file with the
// text from Section or Saved. Before and After show which way the page was left.
class ListPagesTest : public TPageTest, public ::testing::WithParamInterface<TListPageKind> {
protected:
    // The base fixture is set up first and the page is created on top of it; the links must be in
    // place before a test presses a navigation button.
    void SetUp() override
    {
        TPageTest::SetUp();
        Page = GetParam().Create();
        Page->Links.Prev = &Before;
        Page->Links.Next = &After;
    }

    // Undoes SetUp in reverse. The page goes first because members die in reverse order of
    // declaration: left to the destructor, Page would outlive the two forms its links point to.
    void TearDown() override
    {
        Page.reset();
        TPageTest::TearDown();
    }

    // The section with these names under the page's keys (numbered as given), then Count.
    std::string Section(const std::vector<std::pair<int, std::string>>& names, int count) const
    {
        // The count is written as given and need not match the names. For the alternatives page,
        // {0, "Дом"}, {3, "Лес"} and count 5 give "[Alt]", "A_0=Дом", "A_3=Лес" and "Count=5",
        // each on its own line.
        std::string text = "[" + GetParam().Section + "]\n";
        for (const auto& [number, name] : names) {
            text += GetParam().KeyPrefix + std::to_string(number) + "=" + name + "\n";
        }
        return text + "Count=" + std::to_string(count) + "\n";
    }

    // The section as a save writes it: names under keys 0, 1, ... and their count.
    std::string Saved(const std::vector<std::string>& names) const
    {
        std::vector<std::pair<int, std::string>> numbered;
        for (std::size_t i = 0; i < names.size(); ++i) {
            numbered.emplace_back(static_cast<int>(i), names[i]);
        }
        return Section(numbered, static_cast<int>(names.size()));
    }

    // Names count from 1 while the keys count from 0, so Saved(Numbered(2)) puts "Имя 1" under key
    // 0 and "Имя 2" under key 1.
    std::vector<std::string> Numbered(int count, const std::string& stem = "Имя ") const
    {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(stem + std::to_string(i + 1));
        }
        return names;
    }

    // The order matters: the page reads the problem when it is shown, so the file has to be there
    // first, and the grid takes the focus last so that typed keys reach it. A test that calls this
    // again hides the page in between.
    void ShowProblem(const std::string& text)
    {
        OpenProblem(text);
        ShowAndActivate(Page.get());
        Page->StGList->setFocus();
    }

    // Row 0 is the header, so the first item is in row 1. Column 0 holds the item's number and
    // column 1 its name.
    QString Cell(int col, int row) const { return Page->StGList->Cells(col, row); }
    // Null while no edit is open, which the tests use to tell whether an edit has started or
    // ended.
    QLineEdit* Editor() const { return Page->StGList->Editor(); }
    // Sends a real mouse press and release, so the button also goes through its normal focus and
    // enabled handling.
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    std::unique_ptr<TFormStart> Page;
    TForm Before;
    TForm After;
};

TEST_P(ListPagesTest, WindowTextsAndHeader)
{
    ShowProblem("");
    EXPECT_EQ(Page->Caption(), GetParam().Caption);
    EXPECT_EQ(Cell(1, 0), GetParam().Header);
    EXPECT_EQ(Cell(0, 0), "");
    const QStringList help = Page->MemoInf->toPlainText().split('\n');
    ASSERT_EQ(help.size(), GetParam().HelpLines);
    EXPECT_EQ(help.first(), GetParam().FirstHelpLine);
    EXPECT_EQ(help.last(), GetParam().LastHelpLine);
    EXPECT_TRUE(Page->MemoInf->isReadOnly());
}

TEST_P(ListPagesTest, ShowReadsTheProblemFileOnceAndWritesNothing)
{
    OpenProblem(Saved(Numbered(9)));
    // Created only after the problem file has been written, so that just the showing of the page
    // is measured.
    TSystemCallCounter calls;
    ShowAndActivate(Page.get());
    EXPECT_EQ(Page->StGList->Count(), 9);
    EXPECT_EQ(TSystemCallCounter::Reads, 1);
    // A save replaces the file by renaming, so no rename means that showing the page saved
    // nothing.
    EXPECT_EQ(TSystemCallCounter::Renames, 0);
}

// Loads sections with irregular keys and then goes back, which saves. The number shown is the key
// plus one, so a gap stays visible while the page is open, but the save numbers the names from 0
// without gaps.
TEST_P(ListPagesTest, LoadKeepsGapsSkipsNoNameAndReadsElevenKeysOnly)
{
    struct Case {
        std::string label;
        std::vector<std::pair<int, std::string>> stored;
        std::vector<QString> numbers;   // the number column, row by row
        std::vector<std::string> after; // the section after going back
    };
    // Keys 0 to 11, one more than the page reads: the name under key 11 is neither listed nor
    // saved.
    std::vector<std::pair<int, std::string>> twelve;
    for (int i = 0; i < 12; ++i) {
        twelve.emplace_back(i, "Имя " + std::to_string(i + 1));
    }
    // An item whose stored name is the "***НЕТ***" marker is passed over, while an empty name is a
    // real item: it is listed under its number and saved again as empty.
    const std::vector<Case> cases = {
        {"gaps",
         {{0, "Дом"}, {1, "Сад"}, {3, "Лес"}},
         {"  1", "  2", "  4"},
         {"Дом", "Сад", "Лес"}},
        {"no-name-skipped",
         {{0, "***НЕТ***"}, {1, "Сад"}, {2, "  с пробелами  "}},
         {"  2", "  3"},
         {"Сад", "с пробелами"}},
        {"twelve-names",
         twelve,
         {"  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8", "  9", "  10", "  11"},
         Numbered(11)},
        {"empty-name", {{3, ""}}, {"  4"}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The stored count is 5 in every case and matches none of them; the keys alone decide how
        // many rows appear.
        ShowProblem(Section(c.stored, 5));
        ASSERT_EQ(Page->StGList->Count(), static_cast<int>(c.numbers.size()));
        for (std::size_t row = 0; row < c.numbers.size(); ++row) {
            EXPECT_EQ(Cell(0, static_cast<int>(row) + 1), c.numbers[row]) << "row " << row;
        }
        Page->ButPrev->click();
        EXPECT_TRUE(Before.isVisible());
        EXPECT_EQ(ProblemText(), Saved(c.after));
        EXPECT_TRUE(CRLF());
        // Hidden again so that the next case can tell whether its own click brought the form up.
        Before.Hide();
    }
    EXPECT_TRUE(Answers.Asked().empty());
}

// Tries the counts on both sides of each limit. An accepted list is saved and leads to the next
// form; a refused one brings a single warning, keeps the page open and leaves the file untouched
// to the byte.
TEST_P(ListPagesTest, ForwardTakesTwoToNineAndRefusesTheRest)
{
    for (int count : {0, 1, 2, 9, 10, 11}) {
        SCOPED_TRACE("names: " + std::to_string(count));
        // Stored with a stale Count, so that a save shows in the file; the other list holds
        // two names, so that rebuilt judgements would show as well.
        std::vector<std::pair<int, std::string>> stored;
        for (int i = 0; i < count; ++i) {
            stored.emplace_back(i, "Имя " + std::to_string(i + 1));
        }
        // These sections belong to other pages and must come through the save unchanged.
        const std::string others =
            "[Index]\nInd_Q_0=3\n[" + GetParam().OtherSection + "]\nCount=2\n";
        const std::string before = others + Section(stored, 99);
        ShowProblem(before);
        // Raw bytes, so that even a rewrite with the same names and a corrected count would be
        // noticed.
        const std::string bytes = ReadBytes(ProblemPath());
        // Clears the messages recorded in earlier rounds, so that the size checks below count only
        // this click.
        Answers.Forget();
        Click(Page->ButNext);
        if (count >= 2 && count <= 9) {
            EXPECT_TRUE(Answers.Asked().empty());
            EXPECT_FALSE(Page->isVisible());
            EXPECT_TRUE(After.isVisible());
            const std::string text = ProblemText();
            EXPECT_NE(text.find(Saved(Numbered(count))), std::string::npos) << text;
            EXPECT_NE(text.find(others), std::string::npos) << text;
            // Only the criteria page may create the section; going on from the alternatives page
            // must leave it absent.
            EXPECT_EQ(text.find("[QualM]") != std::string::npos, GetParam().RebuildsJudgements)
                << text;
            After.Hide();
        } else {
            ASSERT_EQ(Answers.Asked().size(), 1u);
            EXPECT_EQ(Answers.Asked()[0].Text, GetParam().CountMessage);
            EXPECT_EQ(Answers.Asked()[0].Caption, "Ошибка");
            EXPECT_EQ(Answers.Asked()[0].Icon, TMsgIcon::Warning);
            EXPECT_EQ(Answers.Asked()[0].Buttons, TMsgButtons::Ok);
            EXPECT_TRUE(Page->isVisible());
            EXPECT_FALSE(After.isVisible());
            EXPECT_EQ(ReadBytes(ProblemPath()), bytes);
            // A refused page is still open. Hiding it makes the next ShowProblem a fresh show that
            // reads the new file.
            Page->Hide();
        }
    }
}

// Going back accepts lists that going forward refuses: no names at all, and eleven. In both cases
// the stale count is replaced by the true one.
TEST_P(ListPagesTest, BackSavesWithoutACheck)
{
    ShowProblem(Section({}, 4));
    Click(Page->ButPrev);
    EXPECT_EQ(ProblemText(), Saved({}));
    Before.Hide();

    std::vector<std::pair<int, std::string>> eleven;
    for (int i = 0; i < 11; ++i) {
        eleven.emplace_back(i, "Имя " + std::to_string(i + 1));
    }
    ShowProblem(Section(eleven, 2));
    Click(Page->ButPrev);
    EXPECT_EQ(ProblemText(), Saved(Numbered(11)));
    EXPECT_TRUE(Answers.Asked().empty());
}

TEST_P(ListPagesTest, AddOpensTheEditorAtTheEndOfTheDefaultName)
{
    ShowProblem(Saved({"Дом", "Сад"}));
    Click(Page->ButInsert);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Page->StGList->Row(), 3);
    // The number is the count of items plus one.
    EXPECT_EQ(Editor()->text(), GetParam().DefaultName + "3");
    EXPECT_EQ(Editor()->cursorPosition(), Editor()->text().size());
    // With nothing selected and the cursor at the end, typed text extends the default name instead
    // of replacing it.
    EXPECT_FALSE(Editor()->hasSelectedText());
    EXPECT_EQ(ProblemText(), Saved({"Дом", "Сад"})) << "nothing is written before the edit ends";

    TypeText(" у реки");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Cell(1, 3), GetParam().DefaultName + "3 у реки");
    EXPECT_EQ(ProblemText(),
              Saved({"Дом", "Сад", GetParam().DefaultName.toStdString() + "3 у реки"}));

    // The menu item does the same; Enter alone keeps the default name.
    Page->MenuIns->trigger();
    PressKey(Qt::Key_Return);
    // The file already holds three names, so the fourth has key 3 and the number 4 in its default
    // name.
    EXPECT_EQ(Page->StGList->Count(), 4);
    EXPECT_NE(ProblemText().find(GetParam().KeyPrefix +
                                 "3=" + GetParam().DefaultName.toStdString() + "4\n"),
              std::string::npos);
}

// With gaps the new item sorts before the last row; the editor goes to the new item itself.
TEST_P(ListPagesTest, AddWithGapsEditsTheNewItem)
{
    // Keys 0 and 5 leave room, and the new item takes a place between them although its default
    // name says 3. If the editor opened on the last row instead, the typed mark would end up in
    // «Лес».
    ShowProblem(Section({{0, "Дом"}, {5, "Лес"}}, 2));
    Click(Page->ButInsert);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), GetParam().DefaultName + "3");
    TypeText("!");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(ProblemText(), Saved({"Дом", GetParam().DefaultName.toStdString() + "3!", "Лес"}));
    EXPECT_EQ(Page->StGList->SelInd(), 1) << "the new item stays selected";
}

// Button, F2 and menu must open the same edit, with the old name in it and the cursor behind its
// last character. Blanks around the text are dropped, so a name of blanks only is stored as empty.
TEST_P(ListPagesTest, RenameStoresTheTrimmedText)
{
    struct Case {
        std::string label;
        std::function<void()> open; // how the user starts the edit
        QString typed;              // replaces the editor's text
        std::string stored;
    };
    const std::vector<Case> cases = {
        {"button", [this] { Click(Page->ButEdit); }, "  Загородный дом  ", "Загородный дом"},
        {"F2", [] { PressKey(Qt::Key_F2); }, "   ", ""},
        {"menu", [this] { Page->MenuEdit->trigger(); }, "Ünïcødé ✓ 家", "Ünïcødé ✓ 家"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ShowProblem(Saved({"Дом", "Сад"}));
        Page->StGList->SetRow(2);
        c.open();
        ASSERT_NE(Editor(), nullptr);
        EXPECT_EQ(Editor()->text(), "Сад");
        EXPECT_EQ(Editor()->cursorPosition(), 3);
        // The editor opens without a selection, so everything is selected first; otherwise the
        // typed text would be appended to «Сад».
        Editor()->selectAll();
        TypeText(c.typed);
        PressKey(Qt::Key_Return);
        EXPECT_EQ(ProblemText(), Saved({"Дом", c.stored}));
        // Hiding and showing makes the page read the file again, which proves that the stored
        // name, even an empty one, is still listed.
        Page->Hide();
        Page->Show();
        EXPECT_EQ(Cell(1, 2), QString::fromStdString(c.stored)) << "listed again as stored";
        Page->Hide();
    }
}

TEST_P(ListPagesTest, TypingOnTheNameColumnStartsAnEditWithThatCharacter)
{
    ShowProblem(Saved({"Дом", "Сад"}));
    Page->StGList->SetRow(1);
    // Unlike F2 or the button, a typed character replaces the old name: «Дом» is gone and the
    // editor holds only «Ж». The letters that follow are added to it.
    TypeText("Ж");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "Ж");
    TypeText("ильё");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(ProblemText(), Saved({"Жильё", "Сад"}));
}

TEST_P(ListPagesTest, CommandsOnTheSelectedItemOfAnEmptyListDoNothing)
{
    ShowProblem(Section({}, 0));
    const std::string bytes = ReadBytes(ProblemPath());
    Click(Page->ButEdit);
    Page->MenuEdit->trigger();
    Click(Page->ButDelete);
    // The clicks may have moved the focus to a button, and F2 must reach the grid to test
    // anything.
    Page->StGList->setFocus();
    PressKey(Qt::Key_F2);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(Answers.Asked().empty()) << "neither a message nor an error";
    EXPECT_EQ(Page->StGList->Count(), 0);
    EXPECT_EQ(ReadBytes(ProblemPath()), bytes);
}

// A name typed on the blank row is taken as "Добавить" and typing that name would take it.
TEST_P(ListPagesTest, ANameTypedOnTheBlankRowOfAnEmptyListBecomesTheFirstItem)
{
    ShowProblem(Section({}, 0));
    // No row is chosen first: in an empty list the typing lands on the blank row. The trailing
    // blank is there to be trimmed.
    TypeText("Дом у реки ");
    ASSERT_NE(Editor(), nullptr);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Editor(), nullptr);
    ASSERT_EQ(Page->StGList->Count(), 1);
    EXPECT_EQ(Cell(0, 1), "  1");
    EXPECT_EQ(Cell(1, 1), "Дом у реки");
    EXPECT_EQ(ProblemText(), Saved({"Дом у реки"}));
    EXPECT_TRUE(Answers.Asked().empty());

    // The next one is added as usual, after it.
    Click(Page->ButInsert);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(ProblemText(), Saved({"Дом у реки", GetParam().DefaultName.toStdString() + "2"}));
}

// A name is text: the full stop and the comma stay as typed whatever the locale's separator.
TEST_P(ListPagesTest, FullStopAndCommaInANameStayAsTyped)
{
    // The typed name contains both characters, so a grid that swapped either one for the decimal
    // separator would fail in one of the two rounds.
    for (QChar separator : {QChar(u','), QChar(u'.')}) {
        SCOPED_TRACE(std::string("separator ") + char(separator.unicode()));
        SetDecimalSeparator(separator);
        ShowProblem(Saved({"Дом"}));
        Page->StGList->SetRow(1);
        TypeText("ул. Ленина, 1.5 комнаты");
        PressKey(Qt::Key_Return);
        EXPECT_EQ(ProblemText(), Saved({"ул. Ленина, 1.5 комнаты"}));
        Page->Hide();
    }
    // Takes back the setting, so that the full stop of the last round does not carry over into
    // later tests.
    SetDecimalSeparator(QChar());
}

TEST_P(ListPagesTest, AScreenReaderTellsTheControlsApart)
{
    ShowProblem(Saved({"Дом", "Сад"}));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Page->StGList);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->text(QAccessible::Name), GetParam().GridName);
    EXPECT_EQ(AccessibleName(Page->MemoInf), "Справка");
    EXPECT_EQ(AccessibleText(Page->ButPrev, QAccessible::Description),
              "Вернуться к предыдущему шагу");
    EXPECT_EQ(AccessibleText(Page->ButNext, QAccessible::Description), "Перейти к следующему шагу");

    Page->StGList->SetRow(2);
    Click(Page->ButEdit);
    ASSERT_NE(Editor(), nullptr);
    // The editor is announced by its column and row, for example «Альтернативы, 2», so the user
    // hears which item is being edited.
    EXPECT_EQ(AccessibleName(Editor()), GetParam().Header.trimmed() + ", 2");
}

// Adding and renaming write the file as soon as the edit ends; deleting only changes the list on
// screen until the page is left. Three names are stored so that two remain and the forward command
// still accepts the list.
TEST_P(ListPagesTest, DeletionReachesTheFileWithTheNextSave)
{
    ShowProblem(Saved({"Дом", "Сад", "Лес"}));
    Page->StGList->SetRow(1);
    Page->MenuDel->trigger();
    EXPECT_EQ(ProblemText(), Saved({"Дом", "Сад", "Лес"}));
    Click(Page->ButNext);
    // Searched for rather than compared whole, because the criteria page adds the judgements on
    // the way forward.
    EXPECT_NE(ProblemText().find(Saved({"Сад", "Лес"})), std::string::npos);
}

// The label becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BothPages, ListPagesTest, ::testing::ValuesIn(PageKinds()),
                         [](const auto& pageKind) { return pageKind.param.Label; });

// The criteria page's forward command rebuilds the judgements for the present counts.
TEST_F(TPageTest, CriteriaForwardRebuildsTheJudgements)
{
    auto page = TForm::CreateForm<TFormListQuality>();
    TForm matrix;
    page->Links.Next = &matrix;
    // The judgements start out incomplete and with a stale entry: one pair of criteria is judged,
    // no pair of alternatives is, and Q_5*Q_6 refers to criteria that do not exist.
    OpenProblem("[Alt]\nA_0=Дом\nA_1=Сад\nCount=2\n"
                "[Qual]\nQ_0=Цена\nQ_1=Место\nQ_2=Размер\nCount=3\n"
                "[QualM]\nQ_0*Q_1=4\nQ_5*Q_6=2\n");
    ShowAndActivate(page.get());
    page->StGList->setFocus();
    page->StGList->SetRow(3);
    page->DeleteExecute();
    page->ButNext->click();
    EXPECT_TRUE(matrix.isVisible());
    const std::string text = ProblemText();
    EXPECT_NE(text.find("[Qual]\nQ_0=Цена\nQ_1=Место\nCount=2\n"), std::string::npos) << text;
    // Two criteria make one pair, and two alternatives make one pair under each criterion, three
    // entries in all. The judgement 4 is kept, the missing ones are filled in with 1.
    EXPECT_NE(text.find("[QualM]\nQ_0*Q_1=4\nA_0*A_1&Q_0=1\nA_0*A_1&Q_1=1\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Q_5*Q_6"), std::string::npos);
}

// Going on with the list as the file has it writes nothing; a changed list and the judgements
// it calls for reach the file in one replacement.
TEST_F(TPageTest, CriteriaForwardWritesOnlyWhatChangedInOneReplacement)
{
    auto page = TForm::CreateForm<TFormListQuality>();
    TForm matrix;
    page->Links.Next = &matrix;
    // The judgements are complete for three criteria and two alternatives: three pairs of criteria
    // and one pair of alternatives under each criterion. With one missing, the rebuild would have
    // something to add and the first click would write.
    const std::string saved = "[Alt]\nA_0=Дом\nA_1=Сад\nCount=2\n"
                              "[Qual]\nQ_0=Цена\nQ_1=Место\nQ_2=Размер\nCount=3\n"
                              "[QualM]\nQ_0*Q_1=4\nQ_0*Q_2=1\nQ_1*Q_2=1\n"
                              "A_0*A_1&Q_0=1\nA_0*A_1&Q_1=1\nA_0*A_1&Q_2=1\n";
    OpenProblem(saved);
    ShowAndActivate(page.get());
    {
        // This counter covers only the unchanged pass; its scope ends before the list is edited,
        // and a second counter measures the pass that saves.
        TSystemCallCounter calls;
        page->ButNext->click();
        EXPECT_TRUE(matrix.isVisible());
        EXPECT_EQ(TSystemCallCounter::Renames, 0);
        EXPECT_EQ(TSystemCallCounter::Fsyncs, 0);
    }
    EXPECT_EQ(ProblemText(), saved);

    matrix.hide();
    ShowAndActivate(page.get());
    page->StGList->setFocus();
    page->StGList->SetRow(3);
    page->DeleteExecute();
    TSystemCallCounter calls;
    page->ButNext->click();
    // One rename for both sections: the file never holds the shortened list together with
    // judgements on the removed criterion.
    EXPECT_EQ(TSystemCallCounter::Renames, 1);
    EXPECT_EQ(ProblemText(), "[Alt]\nA_0=Дом\nA_1=Сад\nCount=2\n"
                             "[Qual]\nQ_0=Цена\nQ_1=Место\nCount=2\n"
                             "[QualM]\nQ_0*Q_1=4\nA_0*A_1&Q_0=1\nA_0*A_1&Q_1=1\n");
}

// Control characters inside the name become one blank each and are not merged, so a carriage
// return with a line feed leaves two blanks. At the ends they are trimmed like ordinary blanks,
// and double blanks the user typed inside stay.
TEST(CleanedNameTest, TrimsAndKeepsTheNameOnOneLine)
{
    struct Case {
        const char* label;
        QString typed;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"blanks-around", "  Дом  ", "Дом"},
        {"controls-around", "\t\nДом\r\n", "Дом"},
        {"blanks-only", "   ", ""},
        {"line-break-inside", "Дом\nу реки", "Дом у реки"},
        {"crlf-inside", "Дом\r\nу реки", "Дом  у реки"},
        {"tab-inside", "Дом\tСад", "Дом Сад"},
        {"unicode-kept", QString::fromUtf8("Ünï ✓ 家 😀"), "Ünï ✓ 家 😀"},
        {"inner-blanks-kept", "Дом  Сад", "Дом  Сад"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CleanedName(c.typed), c.name) << c.label;
    }
}

} // namespace
} // namespace vorsinta::testkit
