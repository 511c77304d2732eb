// The problems and templates page driven by keys and clicks against a data folder of its
// own, its message boxes answered through the seam.
#include "pages/ListProblem.h"

#include "grid/StGColl.h"
#include "model/TLElem.h"
#include "platform/BitBtn.h"
#include "platform/Locale.h"
#include "storage/ComUnit.h"
#include "storage/IniDocument.h"
#include "storage/SystemCalls.h"
#include "testkit/gui/GuiDriver.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorsinta {
namespace {

namespace fs = std::filesystem;
using testkit::AccessibleName;
using testkit::AccessibleText;
using testkit::Activate;
using testkit::ReadBytes;
using testkit::TScriptedAnswers;
using testkit::TWorkFolder;
using testkit::TypeText;
using testkit::WriteBytes;
using Names = std::vector<std::string>;

// Captions of the boxes the page puts up itself: this one for refused names and the empty list,
// the next for yes/no questions. Failed file operations are told apart by the caption "Ворсинта "
// with its trailing space, so tests that compare captions also check which kind of box appeared.
const QString ErrorCaption = QStringLiteral("Ошибка");
const QString QuestionCaption = QStringLiteral("Вопрос");

// The file names in the data folder, sorted.
Names FilesInDataFolder()
{
    // A missing folder gives an empty list. Without this test the directory_iterator constructor
    // would throw and end the calling test with an exception instead of a failed comparison.
    Names names;
    if (!fs::is_directory(DataFolder)) {
        return names;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so names are sorted before comparison. The sort is by bytes,
    // which expected lists must follow: ".vrz" stands before "А.vrz", and "Ш" (D0 A8 in UTF-8)
    // before "у" (D1 83).
    std::sort(names.begin(), names.end());
    return names;
}

// Returns the names in the grid's own order, unsorted on purpose, so that comparing the result
// also checks how the page sorts its list. The cast is unchecked: use it only for grids whose
// items are TLElem, as both lists of this page are.
Names ItemNames(const TStGCollect* grid)
{
    Names names;
    for (int i = 0; i < grid->Count(); ++i) {
        names.push_back(static_cast<const TLElem*>(grid->At(i))->Name);
    }
    return names;
}

// Gives each test a fresh page between two plain neighbour forms, a work folder and scripted box
// answers. Files have to be put in the folder before ShowPage, because the page reads the folder
// when it is shown; a later change on disk is not in the grid until the page is hidden and shown
// again.
class ListProblemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The links are plain pointers to fixture members. They are set before a test can press
        // the backward or forward button, whose tests then look at which neighbour became visible.
        Page->Links.Prev = &PrevPage;
        Page->Links.Next = &NextPage;
    }
    void TearDown() override
    {
        // A test may end on this page or on either neighbour, so all three are hidden before the
        // members are destroyed.
        Page->Hide();
        PrevPage.Hide();
        NextPage.Hide();
    }

    // Shows the page (which lists the folder) and makes it the active window.
    void ShowPage()
    {
        Page->Show();
        // A fatal assertion in a helper returns only from the helper; the test that called it goes
        // on. The window must be active for focus and Tab tests to mean anything, since
        // QApplication::focusWidget() is null without an active window.
        ASSERT_TRUE(Activate(Page.get()));
    }

    // Replaces the open editor's text by typing text, then presses Enter.
    static void TypeAndConfirm(TStGCollect* grid, const QString& text)
    {
        // The editor is fetched once, before typing, and must already be open. Selecting all makes
        // typed text replace the old name. An empty text needs the Delete key, as typing nothing
        // would leave the old name standing; "   " is not empty for isEmpty() and goes through
        // typing.
        QLineEdit* editor = grid->Editor();
        ASSERT_NE(editor, nullptr) << "no editor open";
        editor->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(editor, Qt::Key_Delete);
        } else {
            TypeText(editor, text);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        // Holds for refused names too: Enter closes the editor whether or not the name was
        // accepted, so callers judge the outcome by files, rows and boxes.
        EXPECT_EQ(grid->Editor(), nullptr) << "Enter ends the edit";
    }

    // F2 on grid with the given item current: the page's rename command for that grid.
    static void PressF2On(TStGCollect* grid, int index)
    {
        // The index counts items from 0, while Cells counts rows with the header as row 0, so item
        // 1 is in row 2. Focus is set because both grids have a rename command on F2, and the
        // focused grid decides which one runs.
        grid->GoToInd(index);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F2);
    }

    // Order matters here: members are built from top to bottom and destroyed in reverse. The
    // folder and the answers are therefore in place before the page is created, and the neighbours
    // outlive the page that points to them.
    TWorkFolder Folder;
    TScriptedAnswers Answers;
    TForm PrevPage;
    TForm NextPage;
    std::unique_ptr<TFormListProblem> Page = TForm::CreateForm<TFormListProblem>();
};

TEST_F(ListProblemTest, ShowingCreatesMissingDataFolderAndListsItAfreshEachTime)
{
    // Makes the later check meaningful: the folder must be absent at the start, or its existence
    // after showing would prove nothing.
    ASSERT_FALSE(fs::exists(DataFolder));
    ShowPage();
    EXPECT_TRUE(fs::is_directory(DataFolder));
    EXPECT_EQ(Page->StGList->Count(), 0);
    EXPECT_EQ(Page->StGPrimer->Count(), 0);
    // Cells takes the column first, then the row. Row 0 holds the titles, column 0 the item
    // numbers. The leading spaces are part of the title text.
    EXPECT_EQ(Page->StGList->Cells(1, 0), QStringLiteral("     Задачи"));
    EXPECT_EQ(Page->StGPrimer->Cells(1, 0), QStringLiteral(" Шаблоны задач"));
    EXPECT_EQ(Page->StGList->Cells(0, 0), QString());
    EXPECT_EQ(Page->StGPrimer->Cells(0, 0), QString());

    Page->Hide();
    // The names are put out of order and with an unrelated .txt file, so the lists below show
    // sorting, the split by extension and the skipping of other files.
    Folder.Put({"Дом.vrz", "Авто.vrz", "Шаблон Дом.vrt", "заметки.txt"});
    ShowPage();
    EXPECT_EQ(ItemNames(Page->StGList), (Names{"Авто", "Дом"}));
    EXPECT_EQ(ItemNames(Page->StGPrimer), Names{"Шаблон Дом"});
    // Item 1 ("Дом") stands in row 2, and its number is padded to three characters: "  2".
    EXPECT_EQ(Page->StGList->Cells(0, 2), QStringLiteral("  2"));
    EXPECT_EQ(Page->StGPrimer->Cells(1, 1), QStringLiteral("Шаблон Дом"));
}

TEST_F(ListProblemTest, DataFolderThatCannotBeCreatedIsReportedAndPageShownAllTheSame)
{
    // An ordinary file stands where the parent folder would have to be, so creating "DAT" below it
    // fails whatever rights the test runs with.
    WriteBytes(Folder.Path() / "преграда", "");
    DataFolder = Folder.Path() / "преграда" / "DAT";
    // Show is called directly, since the test concerns the box raised during showing and needs no
    // active window. After the error the page still has to appear, with an empty list.
    Page->Show();
    EXPECT_TRUE(Page->isVisible());
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(Answers.Asked()[0].Caption, QStringLiteral("Ворсинта "));
    EXPECT_EQ(Page->StGList->Count(), 0);
}

TEST_F(ListProblemTest, TitleHelpTextHintsAndTemplateControls)
{
    EXPECT_EQ(Page->Caption(), QStringLiteral("Ворсинта Трамель 2020   | список задач"));
    const QStringList help{
        "В левой части окна Вы видите список ",
        "задач, то есть своих проблем, которые ",
        "Вы пытались решить при помощи ",
        "программы.",
        "Для того, чтобы начать решение новой ",
        "задачи необходимо нажать кнопку ",
        "\"Добавить\", внести название новой ",
        "задачи в список, а затем  нажать ",
        "кнопку  \"Продолжить\".",
        "Для того, чтобы вернуться к старой ",
        "задаче необходимо выбрать ее из ",
        "списка и нажать кнопку \"Продолжить\".",
        "Вы можете переименовать или удалить ",
        "старую задачу при помощи кнопок ",
        "\"Изменить\" и \"Удалить\".",
        "Любую задачу можно сохранить, как",
        "шаблон при помощи кнопки \"Сохранить",
        "как шаблон\". Можно так  же ",
        "использовать готовые шаблоны для ",
        "решения задач при помощи кнопки ",
        "\"Добавить по  шаблону\"",
    };
    ASSERT_NE(Page->MemoInf, nullptr);
    // Splitting on line breaks compares the help line by line, trailing spaces and double spaces
    // included, and also fails if a line is added or lost.
    EXPECT_EQ(Page->MemoInf->toPlainText().split(QLatin1Char('\n')), help);
    EXPECT_TRUE(Page->MemoInf->isReadOnly());
    EXPECT_EQ(Page->MemoInf->geometry(), QRect(1, 1, 214, 509));

    EXPECT_EQ(Page->ButInsert->toolTip(), QStringLiteral("Добавить новую пустую задачу в список"));
    EXPECT_EQ(Page->ButDelete->toolTip(), QStringLiteral("Удалить задачу из списка"));
    EXPECT_EQ(Page->ButEdit->toolTip(), QStringLiteral("Изменить наименование задачи"));

    EXPECT_EQ(Page->GroupBox1->title(), QStringLiteral("Шаблоны"));
    EXPECT_EQ(Page->GroupBox1->geometry(), QRect(1, 405, 103, 105));
    EXPECT_EQ(Page->ButEditlPrimer->text(), QStringLiteral("Изменить"));
    EXPECT_EQ(Page->ButDelPimer->text(), QStringLiteral("Удалить"));
    EXPECT_EQ(Page->ButSavePrimer->geometry(), QRect(34, 251, 140, 25));
    EXPECT_EQ(Page->ButLoadPrimer->geometry(), QRect(288, 251, 140, 25));
    EXPECT_EQ(Page->StGList->geometry(), QRect(0, 0, 463, 240));
    EXPECT_EQ(Page->StGPrimer->geometry(), QRect(0, 291, 463, 220));

    QStringList menu;
    for (const QAction* action : Page->PMenuList->actions()) {
        // A separator is written as "-", so one comparison covers the captions, their order and
        // the places of the separators.
        menu << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(menu,
              (QStringList{"Добавить", "Изменить", "-", "Удалить", "-", "Сохранить как шаблон"}));
    menu.clear();
    for (const QAction* action : Page->PMenuPrimer->actions()) {
        menu << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(menu, (QStringList{"Изменить", "Добавить по шаблону", "-", "Удалить"}));
    EXPECT_EQ(Page->MenuEditPrimer->shortcut(), QKeySequence(Qt::Key_F2));
}

TEST_F(ListProblemTest, TabTakesTheTemplateButtonsWithTheOtherButtonsOfTheirPanel)
{
    ShowPage();
    Page->ButInsert->setFocus();
    // The starting control is recorded first, so eleven Tab presses give twelve names. Each press
    // goes to whichever widget has the focus at that moment, not to a fixed one.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The two template buttons come right after ButDelete and before ButPrev, although they sit in
    // a group box of their own.
    const QStringList expected{"ButInsert",   "ButEdit",       "ButDelete",     "ButEditlPrimer",
                               "ButDelPimer", "ButPrev",       "ButNext",       "MemoInf",
                               "StGList",     "ButSavePrimer", "ButLoadPrimer", "StGPrimer"};
    EXPECT_EQ(visited, expected);
}

TEST_F(ListProblemTest, AddOpensEditorOnDefaultNameAndEnterMakesTheEmptyFile)
{
    // Three problems exist, so the added row is the fourth: item index 3, row 4, default name
    // "Задача номер 4". Their content is not empty, which sets them apart from the new file
    // checked below.
    Folder.Put({"А.vrz", "Б.vrz", "В.vrz"}, "[Alt]\r\n");
    ShowPage();
    QTest::mouseClick(Page->ButInsert, Qt::LeftButton);

    ASSERT_EQ(Page->StGList->Count(), 4);
    EXPECT_EQ(Page->StGList->SelInd(), 3);
    QLineEdit* editor = Page->StGList->Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Задача номер 4"));
    // The cursor stands at the end with nothing selected, so typing at once extends the default
    // name instead of replacing it.
    EXPECT_EQ(editor->cursorPosition(), editor->text().size());
    EXPECT_FALSE(editor->hasSelectedText());
    // The row exists before its file does. The file is made only when the edit ends, because only
    // then is the name known.
    EXPECT_FALSE(TWorkFolder::Has("Задача номер 4.vrz")) << "no file before the edit ends";

    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(TWorkFolder::Has("Задача номер 4.vrz"));
    EXPECT_EQ(fs::file_size(DataFolder / "Задача номер 4.vrz"), 0u);
    EXPECT_EQ(Page->StGList->Count(), 4);
    EXPECT_EQ(Page->StGList->Cells(1, 4), QStringLiteral("Задача номер 4"));
    EXPECT_EQ(Page->StGList->Cells(0, 4), QStringLiteral("  4"));
    EXPECT_TRUE(Answers.Asked().empty());
}

TEST_F(ListProblemTest, NameConfirmedForAnAddedRow)
{
    // One name typed for a new row beside the existing problem "А". FilesAfter lists only what the
    // row added. A row that got no file keeps its default name, "Задача номер 2" since one problem
    // was there before it.
    struct Case {
        QString Typed;
        Names FilesAfter;    // besides А.vrz
        std::string RowName; // of the added row afterwards
        bool Refused;        // told in a box
    };
    // A name that is taken is turned down silently, while one that cannot be a file name, such as
    // "а/б" or "..", is answered with a box. Blank text is accepted and gives a row with an empty
    // name.
    const std::vector<Case> cases{
        {"  Дача  ", {"Дача.vrz"}, "Дача", false},
        {"А", {}, "Задача номер 2", false}, // another problem's name: nothing is made
        {"   ", {".vrz"}, "", false},       // empty after trimming: the file ".vrz"
        {"а/б", {}, "Задача номер 2", true},
        {"..", {}, "Задача номер 2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // The folder, the recorded boxes and the page are reset for each case. Hiding the page at
        // the end of the loop makes the next ShowPage list the folder again, so rows of one case
        // do not reach the next.
        fs::remove_all(DataFolder);
        Folder.Put({"А.vrz"});
        Answers.Forget();
        ShowPage();
        QTest::mouseClick(Page->ButInsert, Qt::LeftButton);
        TypeAndConfirm(Page->StGList, c.Typed);

        Names expected{"А.vrz"};
        expected.insert(expected.end(), c.FilesAfter.begin(), c.FilesAfter.end());
        // FilesInDataFolder is sorted, so the expected names must be too. For the blank name the
        // list {"А.vrz", ".vrz"} becomes {".vrz", "А.vrz"}.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FilesInDataFolder(), expected);
        // The added row stays in all cases, even when no file was made for it.
        ASSERT_EQ(Page->StGList->Count(), 2);
        EXPECT_EQ(Page->ListItem(1)->Name, c.RowName);
        EXPECT_EQ(Page->StGList->Cells(1, 2).toStdString(), c.RowName);
        if (c.Refused) {
            ASSERT_EQ(Answers.Asked().size(), 1u);
            EXPECT_EQ(Answers.Asked()[0].Caption, ErrorCaption);
            EXPECT_EQ(Answers.Asked()[0].Buttons, TMsgButtons::Ok);
        } else {
            EXPECT_TRUE(Answers.Asked().empty());
        }
        Page->Hide();
    }
}

TEST_F(ListProblemTest, AddedRowNeverStandsForTheFileOfAnotherProblem)
{
    // After deletions the row count can give the name of a problem that exists.
    Folder.Put({"Задача номер 2.vrz"}, "[Alt]\r\nCount=2\r\n");
    ShowPage();
    // One problem is listed, so counting rows would propose number 2, exactly the name already in
    // use. The page has to offer some other name; which one is left open here.
    QTest::mouseClick(Page->ButInsert, Qt::LeftButton);
    ASSERT_NE(Page->StGList->Editor(), nullptr);
    EXPECT_NE(Page->StGList->Editor()->text(), QStringLiteral("Задача номер 2"));

    TypeAndConfirm(Page->StGList, QStringLiteral("Новая"));
    EXPECT_EQ(FilesInDataFolder(), (Names{"Задача номер 2.vrz", "Новая.vrz"}));
    // The content is compared as well as the name, because a new empty file written over the old
    // one would leave the folder listing unchanged.
    EXPECT_EQ(ReadBytes(DataFolder / "Задача номер 2.vrz"), "[Alt]\r\nCount=2\r\n");
}

TEST_F(ListProblemTest, F2RenamesSelectedProblemAndTheRenamedOneStaysSelected)
{
    Folder.Put({"А.vrz", "Б.vrz", "В.vrz"});
    ShowPage();
    // An open editor alone would not show who handled the key. The spy proves that F2 ran the menu
    // command, and ran it once.
    QSignalSpy renameCommand(Page->MenuEdit, &QAction::triggered);
    PressF2On(Page->StGList, 1);
    EXPECT_EQ(renameCommand.count(), 1) << "the menu takes F2 before the grid sees it";
    ASSERT_NE(Page->StGList->Editor(), nullptr);
    EXPECT_EQ(Page->StGList->Editor()->text(), QStringLiteral("Б"));
    QLineEdit* editor = Page->StGList->Editor();
    QTest::keyClick(editor, Qt::Key_F2);
    // The same pointer means the editor was neither closed nor opened anew, so text typed so far
    // would not be lost.
    EXPECT_EQ(Page->StGList->Editor(), editor) << "F2 in the editor lets the open edit go on";

    TypeAndConfirm(Page->StGList, QStringLiteral("Я"));
    EXPECT_EQ(FilesInDataFolder(), (Names{"А.vrz", "В.vrz", "Я.vrz"}));
    EXPECT_EQ(ItemNames(Page->StGList), (Names{"А", "В", "Я"}));
    // "Я" sorts last, so the renamed problem moves from index 1 to 2. Keeping the old index would
    // leave "В" selected, and the next command would act on the wrong file.
    EXPECT_EQ(Page->StGList->SelInd(), 2) << "the selection follows the renamed problem";
}

// A long list, sorted by name: whatever the user has just named or added is the selected row,
// in view, and the one the forward command opens.
TEST_F(ListProblemTest, TheItemJustNamedOrAddedIsSelectedInAListOfTwenty)
{
    Names problems;
    Names templates;
    for (int i = 1; i <= 20; ++i) {
        // The zero in front makes text order equal number order: "02" comes before "10", so the
        // item numbered i stands at index i - 1.
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        problems.push_back("Задача " + number + ".vrz");
        templates.push_back("Шаблон " + number + ".vrt");
    }
    Folder.Put(problems);
    Folder.Put(templates);
    Folder.Put({"Шаблон Дача.vrt"});
    ShowPage();

    PressF2On(Page->StGList, 2);
    // Renames "Задача 03". The letter "ж" comes before "З" in the alphabet, but the expected index
    // is 19, the last of twenty: the list puts small letters after capitals.
    TypeAndConfirm(Page->StGList, QStringLiteral("жQ"));
    const auto selectedName = [](const TStGCollect* grid) {
        return static_cast<const TLElem*>(grid->SelItem())->Name;
    };
    EXPECT_EQ(selectedName(Page->StGList), "жQ");
    EXPECT_EQ(Page->StGList->SelInd(), 19);
    EXPECT_GE(Page->StGList->Row(), Page->StGList->TopRow()) << "scrolled into view";

    // With "Шаблон Дача" there are 21 templates, and digits sort before letters, so it is at index
    // 20. Its new name "Шаблон 00" takes it to the other end, index 0.
    PressF2On(Page->StGPrimer, 20); // Шаблон Дача, after the numbers
    TypeAndConfirm(Page->StGPrimer, QStringLiteral("Шаблон 00"));
    EXPECT_EQ(selectedName(Page->StGPrimer), "Шаблон 00");
    EXPECT_EQ(Page->StGPrimer->SelInd(), 0);

    // Saving needs the problem "жQ" selected. The template gets its name with "Шаблон " in front
    // and must be selected in the other grid.
    Page->StGList->GoToInd(19);
    QTest::mouseClick(Page->ButSavePrimer, Qt::LeftButton);
    EXPECT_EQ(selectedName(Page->StGPrimer), "Шаблон жQ");

    Page->StGPrimer->GoToInd(0);
    // The reverse of saving: the leading "Шаблон " is dropped from the name. "00" sorts before the
    // "Задача" names, so the new problem lands at index 0.
    QTest::mouseClick(Page->ButLoadPrimer, Qt::LeftButton); // makes the problem "00"
    EXPECT_EQ(selectedName(Page->StGList), "00");
    EXPECT_EQ(Page->StGList->SelInd(), 0);

    QTest::mouseClick(Page->ButNext, Qt::LeftButton);
    // Shows that the selection seen in the grid and the file opened by the forward command agree
    // after all the renaming and adding.
    EXPECT_EQ(CurrentProblemPath, DataFolder / "00.vrz");
}

TEST_F(ListProblemTest, RenameThatCannotBeDoneChangesNothing)
{
    struct Case {
        QString Typed;
        bool Refused;
    };
    // "В" belongs to another problem and is ignored without a word; the backslash and ".." bring
    // up a box. In all three cases the file and the row must keep the name "Б".
    for (const Case& c : std::vector<Case>{{"В", false}, {"x\\y", true}, {"..", true}}) {
        SCOPED_TRACE(c.Typed.toStdString());
        Answers.Forget();
        Folder.Put({"А.vrz", "Б.vrz", "В.vrz"});
        ShowPage();
        Page->StGList->GoToInd(1);
        QTest::mouseClick(Page->ButEdit, Qt::LeftButton);
        TypeAndConfirm(Page->StGList, c.Typed);

        EXPECT_EQ(FilesInDataFolder(), (Names{"А.vrz", "Б.vrz", "В.vrz"}));
        EXPECT_EQ(Page->StGList->Cells(1, 2), QStringLiteral("Б"));
        EXPECT_EQ(Answers.Asked().size(), c.Refused ? 1u : 0u);
        if (c.Refused) {
            EXPECT_EQ(Answers.Asked()[0].Caption, ErrorCaption);
            // A refused name gives a box without an icon, unlike a failed file operation, which
            // shows the error icon.
            EXPECT_EQ(Answers.Asked()[0].Icon, TMsgIcon::None);
        }
        Page->Hide();
    }
}

TEST_F(ListProblemTest, DeleteAsksAndOnlyYesDeletesFileAndRow)
{
    Folder.Put({"А.vrz", "Б.vrz", "В.vrz"});
    ShowPage();
    Page->StGList->GoToInd(1);

    // The answer is queued before the click because the box is raised and answered while the click
    // is still being handled.
    Answers.Queue(TMsgAnswer::No);
    QTest::mouseClick(Page->ButDelete, Qt::LeftButton);
    ASSERT_EQ(Answers.Asked().size(), 1u);
    const TMessageRequest& asked = Answers.Asked()[0];
    EXPECT_EQ(asked.Text, QStringLiteral("Удалить задачу ?"));
    EXPECT_EQ(asked.Caption, QuestionCaption);
    EXPECT_EQ(asked.Icon, TMsgIcon::Question);
    EXPECT_EQ(asked.Buttons, TMsgButtons::YesNo);
    // With No as the default button, a stray Enter does not delete the problem.
    EXPECT_EQ(asked.DefaultButton, TMsgAnswer::No);
    EXPECT_EQ(FilesInDataFolder(), (Names{"А.vrz", "Б.vrz", "В.vrz"}));
    EXPECT_EQ(Page->StGList->Count(), 3);

    Answers.Queue(TMsgAnswer::Yes);
    // The same deletion is now started from the menu. The selection is still on "Б", since the
    // answer No left it alone.
    Page->MenuDel->trigger();
    EXPECT_EQ(FilesInDataFolder(), (Names{"А.vrz", "В.vrz"}));
    EXPECT_EQ(ItemNames(Page->StGList), (Names{"А", "В"}));
    // "В" moved up from row 3 to row 2, and its number must follow the new position.
    EXPECT_EQ(Page->StGList->Cells(0, 2), QStringLiteral("  2"));
}

TEST_F(ListProblemTest, DeletingProblemWhoseFileHasGoneReportsAndKeepsRow)
{
    Folder.Put({"А.vrz", "Б.vrz"});
    ShowPage();
    // The file is removed after the page has listed it, so the row still counts as having one and
    // the deletion fails. Two boxes follow: the question, then the error. The row stays, because
    // nothing was deleted.
    fs::remove(DataFolder / "Б.vrz");
    Page->StGList->GoToInd(1);
    Answers.Queue(TMsgAnswer::Yes);
    QTest::mouseClick(Page->ButDelete, Qt::LeftButton);

    ASSERT_EQ(Answers.Asked().size(), 2u);
    EXPECT_EQ(Answers.Asked()[1].Caption, QStringLiteral("Ворсинта "));
    EXPECT_EQ(Answers.Asked()[1].Icon, TMsgIcon::Error);
    EXPECT_EQ(ItemNames(Page->StGList), (Names{"А", "Б"}));
}

TEST_F(ListProblemTest, DeletingAnAddedRowWithoutFileRemovesOnlyTheRow)
{
    Folder.Put({"А.vrz"});
    ShowPage();
    QTest::mouseClick(Page->ButInsert, Qt::LeftButton);
    // The name is taken, so the row keeps its default name and has no file. Deleting it must
    // neither report a missing file, unlike a row whose file has vanished, nor touch "А.vrz",
    // whose name was typed into it.
    TypeAndConfirm(Page->StGList, QStringLiteral("А")); // taken: the row stays without file
    Answers.Queue(TMsgAnswer::Yes);
    QTest::mouseClick(Page->ButDelete, Qt::LeftButton);

    EXPECT_EQ(Answers.Asked().size(), 1u) << "only the question";
    EXPECT_EQ(ItemNames(Page->StGList), Names{"А"});
    EXPECT_EQ(FilesInDataFolder(), Names{"А.vrz"}) << "the other problem's file stays";
}

TEST_F(ListProblemTest, SaveAsTemplateMakesTemplateAndAsksBeforeReplacingOne)
{
    Folder.Put({"Дом.vrz"}, "[Qual]\r\nQ_0=Цена\r\nCount=1\r\n");
    ShowPage();
    // Nothing is selected by hand: after showing, the first item is already the current one.
    QTest::mouseClick(Page->ButSavePrimer, Qt::LeftButton);
    EXPECT_TRUE(Answers.Asked().empty());
    EXPECT_EQ(ItemNames(Page->StGPrimer), Names{"Шаблон Дом"});
    {
        // The inner block ends the document's life before the template file is overwritten below.
        const TIniDocument primer(DataFolder / "Шаблон Дом.vrt");
        EXPECT_EQ(primer.ReadString("Qual", "Q_0", ""), "Цена");
        // The problem file has no [Alt] section, yet the template has three alternatives. Saving
        // as a template fills in default values and is not a plain copy of the file.
        EXPECT_EQ(primer.ReadString("Alt", "A_0", ""), "Первый вариант");
        EXPECT_EQ(primer.ReadInteger("Alt", "Count", 0), 3);
    }

    // Recognisable content takes the template's place, so the comparison after No shows whether
    // the file was touched and the one after Yes whether it was replaced.
    WriteBytes(DataFolder / "Шаблон Дом.vrt", "свой шаблон");
    Answers.Queue(TMsgAnswer::No);
    Page->N2->trigger();
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Caption, QuestionCaption);
    EXPECT_EQ(Answers.Asked()[0].DefaultButton, TMsgAnswer::No);
    EXPECT_TRUE(Answers.Asked()[0].Text.contains(QStringLiteral("Шаблон Дом")));
    EXPECT_EQ(ReadBytes(DataFolder / "Шаблон Дом.vrt"), "свой шаблон");

    Answers.Queue(TMsgAnswer::Yes);
    QTest::mouseClick(Page->ButSavePrimer, Qt::LeftButton);
    EXPECT_EQ(TIniDocument(DataFolder / "Шаблон Дом.vrt").ReadString("Qual", "Q_0", ""), "Цена");
}

TEST_F(ListProblemTest, AddByTemplateListsTheProblemAndAsksBeforeReplacingOne)
{
    Folder.Put({"А.vrz", "Я.vrz"});
    Folder.Put({"Шаблон Дом.vrt"}, "[Qual]\r\nCount=0\r\n");
    ShowPage();
    Page->StGList->GoToInd(0);
    QTest::mouseClick(Page->ButLoadPrimer, Qt::LeftButton);
    EXPECT_TRUE(Answers.Asked().empty());
    // "Дом" is put in its sorted place between the other two, so the selection has to move from
    // index 0 to 1.
    EXPECT_EQ(ItemNames(Page->StGList), (Names{"А", "Дом", "Я"}));
    EXPECT_EQ(Page->StGList->SelInd(), 1) << "the new problem is selected";
    // Here the template is copied byte for byte; no default values are added, unlike when a
    // template is saved.
    EXPECT_EQ(ReadBytes(DataFolder / "Дом.vrz"), "[Qual]\r\nCount=0\r\n");

    WriteBytes(DataFolder / "Дом.vrz", "моя задача");
    Answers.Queue(TMsgAnswer::No);
    Page->MenuLoadPrimer->trigger();
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Caption, QuestionCaption);
    EXPECT_TRUE(Answers.Asked()[0].Text.contains(QStringLiteral("Дом")));
    EXPECT_EQ(ReadBytes(DataFolder / "Дом.vrz"), "моя задача");

    Answers.Queue(TMsgAnswer::Yes);
    QTest::mouseClick(Page->ButLoadPrimer, Qt::LeftButton);
    EXPECT_EQ(ReadBytes(DataFolder / "Дом.vrz"), "[Qual]\r\nCount=0\r\n");
}

TEST_F(ListProblemTest, TemplatesAreRenamedByF2AndDeletedAfterTheQuestion)
{
    Folder.Put({"Шаблон А.vrt", "Шаблон Б.vrt"});
    ShowPage();
    QSignalSpy renameCommand(Page->MenuEditPrimer, &QAction::triggered);
    PressF2On(Page->StGPrimer, 0);
    EXPECT_EQ(renameCommand.count(), 1) << "the menu takes F2 before the grid sees it";
    ASSERT_NE(Page->StGPrimer->Editor(), nullptr);
    EXPECT_EQ(Page->StGPrimer->Editor()->text(), QStringLiteral("Шаблон А"));
    EXPECT_EQ(Page->StGList->Editor(), nullptr);
    // The surrounding spaces are trimmed before the file is renamed. "Шаблон В" sorts after
    // "Шаблон Б", so the template moves from index 0 to 1.
    TypeAndConfirm(Page->StGPrimer, QStringLiteral(" Шаблон В "));
    EXPECT_EQ(FilesInDataFolder(), (Names{"Шаблон Б.vrt", "Шаблон В.vrt"}));
    EXPECT_EQ(ItemNames(Page->StGPrimer), (Names{"Шаблон Б", "Шаблон В"}));

    EXPECT_EQ(Page->StGPrimer->SelInd(), 1) << "the renamed template stays selected";
    Page->StGPrimer->GoToInd(0);
    QTest::mouseClick(Page->ButEditlPrimer, Qt::LeftButton); // row 0: Шаблон Б
    // This name belongs to the other template, so the rename is dropped and row 1 goes back to
    // "Шаблон Б", as with problems.
    TypeAndConfirm(Page->StGPrimer, QStringLiteral("Шаблон В"));
    EXPECT_EQ(FilesInDataFolder(), (Names{"Шаблон Б.vrt", "Шаблон В.vrt"}));
    EXPECT_EQ(Page->StGPrimer->Cells(1, 1), QStringLiteral("Шаблон Б"));

    // Clears the record of earlier boxes, so the count of one below is the deletion question
    // alone.
    Answers.Forget();
    Answers.Queue(TMsgAnswer::No);
    QTest::mouseClick(Page->ButDelPimer, Qt::LeftButton);
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Text, QStringLiteral("Удалить шаблон задачи ?"));
    EXPECT_EQ(Answers.Asked()[0].DefaultButton, TMsgAnswer::No);
    EXPECT_EQ(Page->StGPrimer->Count(), 2);

    Answers.Queue(TMsgAnswer::Yes);
    Page->MenuDelPrimer->trigger();
    EXPECT_EQ(FilesInDataFolder(), Names{"Шаблон В.vrt"});
    EXPECT_EQ(ItemNames(Page->StGPrimer), Names{"Шаблон В"});
}

TEST_F(ListProblemTest, NamesInCodePage1251AreShownDecodedAndKeptByARenameThatChangesNothing)
{
    // "Привет" and "Шаблон Дом" in code page 1251 bytes, as copied from an old system.
    const std::string problemFile = "\xCF\xF0\xE8\xE2\xE5\xF2.vrz";
    // These bytes are not valid UTF-8. The page has to show decoded text while still remembering
    // the file's real name.
    const std::string templateFile = "\xD8\xE0\xE1\xEB\xEE\xED \xC4\xEE\xEC.vrt";
    Folder.Put({problemFile, templateFile}, "[Alt]\r\nCount=2\r\n");
    ShowPage();
    EXPECT_EQ(Page->StGList->Cells(1, 1), QStringLiteral("Привет"));
    EXPECT_EQ(Page->StGPrimer->Cells(1, 1), QStringLiteral("Шаблон Дом"));

    PressF2On(Page->StGList, 0);
    ASSERT_NE(Page->StGList->Editor(), nullptr);
    // Enter without a change must leave the file alone. Building the file name again from the
    // shown text would give UTF-8 bytes and rename a file the user did not mean to touch.
    QTest::keyClick(Page->StGList->Editor(), Qt::Key_Return);
    PressF2On(Page->StGPrimer, 0);
    ASSERT_NE(Page->StGPrimer->Editor(), nullptr);
    QTest::keyClick(Page->StGPrimer->Editor(), Qt::Key_Return);
    EXPECT_EQ(FilesInDataFolder(), (Names{problemFile, templateFile}));
    EXPECT_TRUE(Answers.Asked().empty());

    QTest::mouseClick(Page->ButNext, Qt::LeftButton);
    // The path is made from the raw bytes, not from the decoded name. The count of 2 read below
    // confirms that the existing file was opened.
    EXPECT_EQ(CurrentProblemPath, DataFolder / problemFile);
    ASSERT_NE(CurrentProblem, nullptr);
    EXPECT_EQ(CurrentProblem->ReadInteger("Alt", "Count", 0), 2);
}

TEST_F(ListProblemTest, ForwardWithEmptyListRefusesAndStays)
{
    // The path is global state, so its earlier value is kept to show that the refused command did
    // not change it.
    const fs::path before = CurrentProblemPath;
    ShowPage();
    QTest::mouseClick(Page->ButNext, Qt::LeftButton);
    ASSERT_EQ(Answers.Asked().size(), 1u);
    const TMessageRequest& asked = Answers.Asked()[0];
    EXPECT_EQ(asked.Text, QStringLiteral("Список задач не может быть пустым."));
    EXPECT_EQ(asked.Caption, ErrorCaption);
    EXPECT_EQ(asked.Buttons, TMsgButtons::Ok);
    EXPECT_EQ(asked.Icon, TMsgIcon::None);
    EXPECT_TRUE(Page->isVisible());
    EXPECT_FALSE(NextPage.isVisible());
    EXPECT_EQ(CurrentProblemPath, before);
    EXPECT_EQ(CurrentProblem, nullptr);
}

TEST_F(ListProblemTest, ForwardOpensSelectedProblemAndMovesOn)
{
    Folder.Put({"А.vrz", "Б.vrz", "В.vrz"});
    ShowPage();
    Page->StGList->GoToInd(2);
    QTest::mouseClick(Page->ButNext, Qt::LeftButton);
    EXPECT_EQ(CurrentProblemPath, DataFolder / "В.vrz");
    ASSERT_NE(CurrentProblem, nullptr);
    // The path and the open document are two separate globals, and both must point to the selected
    // problem before the next page appears.
    EXPECT_EQ(CurrentProblem->FileName(), DataFolder / "В.vrz");
    EXPECT_FALSE(Page->isVisible());
    EXPECT_TRUE(NextPage.isVisible());
    EXPECT_TRUE(Answers.Asked().empty());
}

TEST_F(ListProblemTest, BackwardShowsPreviousPageAndChangesNothing)
{
    Folder.Put({"А.vrz"}, "[Alt]\r\n");
    ShowPage();
    QTest::mouseClick(Page->ButPrev, Qt::LeftButton);
    EXPECT_FALSE(Page->isVisible());
    EXPECT_TRUE(PrevPage.isVisible());
    EXPECT_EQ(FilesInDataFolder(), Names{"А.vrz"});
    // Going back must not write to the problem file, so its bytes are compared too.
    EXPECT_EQ(ReadBytes(DataFolder / "А.vrz"), "[Alt]\r\n");
    EXPECT_EQ(CurrentProblem, nullptr);
}

// A name typed there is taken as "Добавить" and typing that name would take it.
TEST_F(ListProblemTest, ANameTypedOnTheBlankRowOfAnEmptyListMakesTheFirstProblem)
{
    // RowName is the name of the only row afterwards. The list was empty, so a refused name leaves
    // the default with number 1, as it does for a row added by the button.
    struct Case {
        QString Typed;
        Names Files;
        std::string RowName;
        bool Refused;
    };
    const std::vector<Case> cases{
        {" Дача ", {"Дача.vrz"}, "Дача", false},
        {"x/y", {}, "Задача номер 1", true}, // refused: the row stays, without a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        fs::remove_all(DataFolder);
        Answers.Forget();
        ShowPage();
        Page->StGList->setFocus();
        // No widget is named, so the grid must have the focus first. The first case begins with a
        // space, which therefore has to open the editor like a letter; the space is trimmed when
        // the name is confirmed.
        TypeText(c.Typed);
        ASSERT_NE(Page->StGList->Editor(), nullptr) << "a start character opens the editor";
        QTest::keyClick(Page->StGList->Editor(), Qt::Key_Return);
        EXPECT_EQ(Page->StGList->Editor(), nullptr);
        EXPECT_EQ(FilesInDataFolder(), c.Files);
        EXPECT_EQ(ItemNames(Page->StGList), Names{c.RowName});
        EXPECT_EQ(Page->StGList->Cells(1, 1).toStdString(), c.RowName);
        EXPECT_EQ(Page->StGList->Cells(0, 1), QStringLiteral("  1"));
        EXPECT_EQ(Answers.Asked().size(), c.Refused ? 1u : 0u);
        Page->Hide();
    }
}

// A template is made only from a problem: its empty list opens no editor to lose a text in.
TEST_F(ListProblemTest, TheBlankRowOfAnEmptyTemplatesListTakesNoText)
{
    ShowPage();
    Page->StGPrimer->setFocus();
    // Both ways of opening an editor are tried: an ordinary character and the rename key.
    QTest::keyClick(Page->StGPrimer, Qt::Key_X);
    QTest::keyClick(Page->StGPrimer, Qt::Key_F2);
    EXPECT_EQ(Page->StGPrimer->Editor(), nullptr);
    EXPECT_EQ(Page->StGPrimer->Count(), 0);
    EXPECT_TRUE(FilesInDataFolder().empty());
    EXPECT_TRUE(Answers.Asked().empty());
}

TEST_F(ListProblemTest, FullStopAndCommaInANameStayAsTyped)
{
    Folder.Put({"Дом.vrz", "Шаблон Дом.vrt"});
    // With a comma as the separator, an editor that treats its text as a number could turn "1.5"
    // into "1,5". The names contain both signs so that a replacement would show in the file names.
    SetDecimalSeparator(u',');
    ShowPage();
    PressF2On(Page->StGList, 0);
    TypeAndConfirm(Page->StGList, QStringLiteral("ул. Ленина, 1.5"));
    PressF2On(Page->StGPrimer, 0);
    TypeAndConfirm(Page->StGPrimer, QStringLiteral("Шаблон т.е. 2.5"));
    // The setting outlives the fixture, so it is reset here, ahead of the comparison, to keep it
    // from reaching later tests.
    SetDecimalSeparator(QChar());
    EXPECT_EQ(FilesInDataFolder(), (Names{"Шаблон т.е. 2.5.vrt", "ул. Ленина, 1.5.vrz"}));
}

TEST_F(ListProblemTest, AScreenReaderTellsTheTwoListsAndTheirButtonsApart)
{
    Folder.Put({"Дом.vrz", "Шаблон Дом.vrt"});
    ShowPage();
    EXPECT_EQ(AccessibleName(Page->StGList), QStringLiteral("Список задач"));
    EXPECT_EQ(AccessibleName(Page->StGPrimer), QStringLiteral("Список шаблонов задач"));
    EXPECT_EQ(AccessibleName(Page->MemoInf), QStringLiteral("Справка"));
    EXPECT_EQ(AccessibleName(Page->ButEdit), QStringLiteral("Изменить"));
    EXPECT_EQ(AccessibleName(Page->ButDelete), QStringLiteral("Удалить"));
    // Both edit buttons show the caption "Изменить", and both delete buttons "Удалить". Heard
    // without the group box around them they would sound the same, so the template buttons have
    // longer accessible names.
    EXPECT_EQ(AccessibleName(Page->ButEditlPrimer), QStringLiteral("Изменить шаблон"));
    EXPECT_EQ(AccessibleName(Page->ButDelPimer), QStringLiteral("Удалить шаблон"));
    EXPECT_EQ(AccessibleText(Page->ButEdit, QAccessible::Description),
              QStringLiteral("Изменить наименование задачи"));
    EXPECT_EQ(AccessibleText(Page->ButInsert, QAccessible::Description),
              QStringLiteral("Добавить новую пустую задачу в список"));
    EXPECT_FALSE(AccessibleText(Page->ButEditlPrimer, QAccessible::Description).isEmpty());
    EXPECT_EQ(Page->ButEditlPrimer->text(), QStringLiteral("Изменить")) << "the caption stays";

    PressF2On(Page->StGPrimer, 0);
    ASSERT_NE(Page->StGPrimer->Editor(), nullptr);
    // The editor is announced by its column title, without the title's leading space, and by the
    // row number.
    EXPECT_EQ(AccessibleName(Page->StGPrimer->Editor()), QStringLiteral("Шаблоны задач, 1"));
}

// The current cell of either grid is drawn alike, except for the focus frame, which only the
// grid with the keyboard focus shows.
TEST_F(ListProblemTest, OnlyTheGridWithTheFocusShowsAFocusFrame)
{
    Folder.Put({"Дом.vrz", "Шаблон Дом.vrt"});
    ShowPage();
    const auto currentCell = [](TStGCollect* grid) {
        // Column 1, row 1 is the name cell of the first item, the current one in both grids here.
        return grid->grab(grid->CellRect(1, 1)).toImage();
    };
    Page->StGList->setFocus();
    // The pictures are taken in pairs around the change of focus. Moving the second setFocus up
    // would make the focused and unfocused pictures of a grid the same.
    const QImage listFocused = currentCell(Page->StGList);
    const QImage primerUnfocused = currentCell(Page->StGPrimer);
    Page->StGPrimer->setFocus();
    const QImage listUnfocused = currentCell(Page->StGList);
    const QImage primerFocused = currentCell(Page->StGPrimer);
    EXPECT_NE(listFocused, listUnfocused);
    EXPECT_NE(primerFocused, primerUnfocused);
    // The frame is a dotted line in the selected text's colour just inside the cell's edge.
    const QColor frame = Page->StGList->palette().color(QPalette::HighlightedText);
    const auto dotsAtTheTop = [&frame](const QImage& cell) {
        int dots = 0;
        for (int x = 0; x < cell.width(); ++x) {
            // Only pixel row 1 is counted, just inside the top edge. The selected text has the
            // same colour as the frame but does not reach that high, so the unfocused cell gives
            // exactly 0.
            dots += cell.pixelColor(x, 1) == frame ? 1 : 0;
        }
        return dots;
    };
    EXPECT_GT(dotsAtTheTop(listFocused), 100);
    EXPECT_EQ(dotsAtTheTop(listUnfocused), 0);
}

TEST_F(ListProblemTest, CommandsOnTheSelectedItemOfAnEmptyListDoNothing)
{
    ShowPage();
    // Both lists are empty, so these six commands have no item to act on. Without a check for that
    // they would use a missing item, ask a pointless question or create a file with no proper
    // name.
    QTest::mouseClick(Page->ButEdit, Qt::LeftButton);
    QTest::mouseClick(Page->ButDelete, Qt::LeftButton);
    QTest::mouseClick(Page->ButSavePrimer, Qt::LeftButton);
    QTest::mouseClick(Page->ButLoadPrimer, Qt::LeftButton);
    QTest::mouseClick(Page->ButEditlPrimer, Qt::LeftButton);
    QTest::mouseClick(Page->ButDelPimer, Qt::LeftButton);
    EXPECT_EQ(Page->StGList->Editor(), nullptr);
    EXPECT_EQ(Page->StGPrimer->Editor(), nullptr);
    EXPECT_TRUE(Answers.Asked().empty()) << "neither a question nor an error";
    EXPECT_TRUE(FilesInDataFolder().empty());
}

} // namespace
} // namespace vorsinta
