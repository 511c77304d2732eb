// The base list page: its numbering and order, the delete command, the title, the exit
// question, the F2 shortcut and the tab order, on a small page derived from it.
#include "pages/Start.h"

#include "grid/StGColl.h"
#include "model/TLElem.h"
#include "pages/PageWidgets.h"
#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "testkit/gui/GuiDriver.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vorsinta {
namespace {

using testkit::Activate;
using testkit::TScriptedAnswers;

// A list page as the real ones are made: its own caption, a help text, counted commands.
class TSampleListPage : public TFormStart {
public:
    TSampleListPage()
    {
        // The caption is set bare here; the title test expects the program's prefix in front of it
        // once the page has been created.
        SetCaption(QStringLiteral("список критериев"));
        FillHelpPanel({QStringLiteral("Помощь")});
    }
    // Insert and edit only count their calls, while the delete command is left alone, so the
    // delete tests run the base page's own code.
    void ButInsertClick() override { ++Inserts; }
    void ButEditClick() override { ++Edits; }

    int Inserts = 0;
    int Edits = 0;
};

// GoogleTest builds a new fixture object for each test, so a page, its list and the recorded
// questions never carry over from one test to the next.
class BaseListPageTest : public ::testing::Test {
protected:
    // Items go in one by one in the order given, and the list decides their places by number; the
    // grid is refreshed once, after the last of them.
    void Fill(const std::vector<std::pair<int, std::string>>& items)
    {
        for (const auto& [N, name] : items) {
            Page->StGList->Insert(new TLElem(N, name));
        }
        Page->StGList->GridRefresh();
    }
    // Reads the names from the list's items and not from the cells, so the order and the drawn
    // text are checked separately.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < Page->StGList->Count(); ++i) {
            names.push_back(Page->ListItem(i)->Name);
        }
        return names;
    }
    // Row 0 is the header, so the item at list index i is in row i + 1. The column comes first.
    QString Cell(int ACol, int ARow) const { return Page->StGList->Cells(ACol, ARow); }

    // Declared before the page, so it is built first and destroyed last, and is in place for as
    // long as the page lives.
    TScriptedAnswers Answers;
    std::unique_ptr<TSampleListPage> Page = TForm::CreateForm<TSampleListPage>();
};

TEST_F(BaseListPageTest, NumberColumnShowsNumberPlusOneAndNameColumnTheName)
{
    Fill({{0, "Цена"}, {1, "Район"}, {2, "Площадь"}});
    // Stored numbers start at 0 and the cell shows one more, padded with two spaces when it has
    // one digit: 0 gives "  1".
    const std::vector<std::pair<QString, QString>> expected{
        {"  1", "Цена"}, {"  2", "Район"}, {"  3", "Площадь"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Cell(0, i + 1), expected[i].first);
        EXPECT_EQ(Cell(1, i + 1), expected[i].second);
    }
    EXPECT_EQ(Cell(0, 0), QString());
}

TEST_F(BaseListPageTest, NameColumnIsCutTo255Characters)
{
    // The 300 letters are ASCII, one byte each, so this pins the length of 255 but does not tell
    // bytes from characters.
    Fill({{0, std::string(300, 'x')}});
    EXPECT_EQ(Cell(1, 1), QString(255, QLatin1Char('x')));
}

TEST_F(BaseListPageTest, ItemOfAnEqualNumberGoesAfterAndSmallerNumberBefore)
{
    // «Б» goes in first, «В» has the same number 1 and lands after it, then «А» with 0 goes in
    // front of both.
    Fill({{1, "Б"}, {1, "В"}, {0, "А"}});
    EXPECT_EQ(Names(), (std::vector<std::string>{"А", "Б", "В"}));
}

TEST_F(BaseListPageTest, DeleteRemovesSelectedItemAndRenumbersTheRest)
{
    Fill({{0, "А"}, {1, "Б"}, {2, "В"}});
    // The index is zero-based, so 1 selects «Б». Once it is gone, «В» drops from number 2 to 1,
    // and its cell shows "  2".
    Page->StGList->GoToInd(1);
    Page->Delete->trigger();

    EXPECT_EQ(Names(), (std::vector<std::string>{"А", "В"}));
    EXPECT_EQ(Page->ListItem(1)->N, 1);
    EXPECT_EQ(Cell(0, 1), "  1");
    EXPECT_EQ(Cell(0, 2), "  2");
    EXPECT_EQ(Cell(1, 2), "В");
    EXPECT_TRUE(Answers.Asked().empty()) << "the base page deletes without asking";
}

TEST_F(BaseListPageTest, DeletingLastRowMovesSelectionUpAndEmptyListStaysQuiet)
{
    Fill({{0, "А"}, {1, "Б"}});
    Page->StGList->GoToEnd();
    Page->DeleteExecute();
    EXPECT_EQ(Page->StGList->SelInd(), 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"А"});

    Page->DeleteExecute();
    EXPECT_EQ(Page->StGList->Count(), 0);
    EXPECT_EQ(Page->StGList->RowCount(), 2) << "one blank data row under the header";
    EXPECT_EQ(Cell(1, 1), QString());

    // Nothing is left to select at this point, so the command must do nothing, and the count stays
    // at 0.
    EXPECT_NO_THROW(Page->DeleteExecute());
    EXPECT_EQ(Page->StGList->Count(), 0);
}

TEST_F(BaseListPageTest, TitleIsPrefixFollowedDirectlyByCaptionOnce)
{
    EXPECT_EQ(Page->Caption(), QStringLiteral("Ворсинта Трамель 2020   | список критериев"));
    // Runs the creation step again on a caption that already has the prefix; a second prefix must
    // not appear.
    Page->RunFormCreate();
    EXPECT_EQ(Page->Caption(), QStringLiteral("Ворсинта Трамель 2020   | список критериев"));
}

TEST_F(BaseListPageTest, WindowButtonsAndHintsAreThoseOfTheListPages)
{
    EXPECT_TRUE(Page->IsFixedSize());
    EXPECT_EQ(Page->size(), QSize(784, 561));
    struct Expected {
        TBitBtn* Button;
        QString Caption;
        QRect Geometry;
        QString Hint;
    };
    // An empty hint stands for a button without a tooltip; a null QString and an empty one compare
    // equal.
    const std::vector<Expected> buttons{
        {Page->ButPrev, "Вернуться", {48, 8, 100, 25}, "Вернуться к предыдущему шагу"},
        {Page->ButNext, "Продолжить", {648, 8, 100, 25}, "Перейти к следующему шагу"},
        {Page->ButInsert, "Добавить", {12, 25, 85, 25}, {}},
        {Page->ButEdit, "Изменить", {12, 65, 85, 25}, {}},
        {Page->ButDelete, "Удалить", {12, 105, 85, 25}, {}},
    };
    for (const Expected& expected : buttons) {
        EXPECT_EQ(expected.Button->text(), expected.Caption);
        EXPECT_EQ(expected.Button->geometry(), expected.Geometry) << expected.Caption.toStdString();
        EXPECT_EQ(expected.Button->toolTip(), expected.Hint);
    }
    EXPECT_EQ(Page->ButNext->Layout(), TGlyphLayout::Right);
    // The panels tile the window exactly: 463 + 105 + 216 is the width of 784, and 511 + 50 the
    // height of 561.
    EXPECT_EQ(Page->PMove->geometry(), QRect(0, 511, 784, 50));
    EXPECT_EQ(Page->Panel2->geometry(), QRect(568, 0, 216, 511));
    EXPECT_EQ(Page->Panel1->geometry(), QRect(463, 0, 105, 511));
    EXPECT_EQ(Page->Panel3->geometry(), QRect(0, 0, 463, 511));
    EXPECT_EQ(Page->StGList->ColWidths(0), 25);
    EXPECT_EQ(Page->StGList->ColWidths(1), 394);
    EXPECT_EQ(Page->StGList->DefaultRowHeight(), 15);
}

TEST_F(BaseListPageTest, PopupMenuHoldsItsItemsInOrderWithF2OnRename)
{
    QStringList texts;
    for (const QAction* action : Page->PMenuList->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(texts, (QStringList{"Добавить", "Изменить", "-", "Удалить"}));
    EXPECT_EQ(Page->MenuEdit->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(Page->MenuIns->shortcut().isEmpty());
}

TEST_F(BaseListPageTest, MenuAndButtonsRunTheCommandsOfTheDerivedPage)
{
    // No row is chosen after filling, so the two deletions below rely on the grid having a current
    // row by itself.
    Fill({{0, "А"}, {1, "Б"}});
    QTest::mouseClick(Page->ButInsert, Qt::LeftButton);
    Page->MenuIns->trigger();
    QTest::mouseClick(Page->ButEdit, Qt::LeftButton);
    // One insert came from the button and one from the menu, which shows that both lead to the
    // same overridden method.
    EXPECT_EQ(Page->Inserts, 2);
    EXPECT_EQ(Page->Edits, 1);

    Page->MenuDel->trigger();
    EXPECT_EQ(Page->StGList->Count(), 1);
    QTest::mouseClick(Page->ButDelete, Qt::LeftButton);
    EXPECT_EQ(Page->StGList->Count(), 0);
}

TEST_F(BaseListPageTest, F2OnTheGridRunsTheRenameCommand)
{
    Fill({{0, "А"}});
    Page->Show();
    // A shortcut fires only in the active window, so the test stops here if the page cannot be
    // activated.
    ASSERT_TRUE(Activate(Page.get()));
    Page->StGList->setFocus();
    QTest::keyClick(Page->StGList, Qt::Key_F2);
    EXPECT_EQ(Page->Edits, 1);
    // Had the key reached the grid, a cell editor could be open; the shortcut has to take it
    // first.
    EXPECT_EQ(Page->StGList->Editor(), nullptr) << "the grid itself never saw the key";
    Page->Hide();
}

TEST_F(BaseListPageTest, TabGoesFromTheButtonsToTheHelpTextAndThenTheGrid)
{
    Page->Show();
    ASSERT_TRUE(Activate(Page.get()));
    Page->ButInsert->setFocus();
    // The starting button is recorded before any key press, so six presses of Tab give the seven
    // entries expected below.
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (int i = 0; i < 6; ++i) {
        // Each press goes to whichever widget has the focus by then, so the help text must pass
        // Tab on and not take it as typed text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> expected{Page->ButInsert, Page->ButEdit, Page->ButDelete,
                                         Page->ButPrev,   Page->ButNext, Page->MemoInf,
                                         Page->StGList};
    EXPECT_EQ(visited, expected);
    Page->Hide();
}

TEST_F(BaseListPageTest, DisabledActionGreysItsButtonsPicture)
{
    // Taken as an image because QImage compares by pixels, which QPixmap offers no operator for.
    const QImage enabled = Page->ButDelete->ShownGlyph().toImage();
    // Only the action is switched; the button has to follow it, both in its enabled state and in
    // its picture.
    Page->Delete->setEnabled(false);
    EXPECT_FALSE(Page->ButDelete->isEnabled());
    EXPECT_NE(Page->ButDelete->ShownGlyph().toImage(), enabled);
    Page->Delete->setEnabled(true);
    EXPECT_TRUE(Page->ButDelete->isEnabled());
}

TEST_F(BaseListPageTest, ExitQuestionAnsweredNoKeepsThePage)
{
    Page->Show();
    // No answer has been queued, and the question still comes back as a refusal: close() returns
    // false and the page stays visible.
    EXPECT_FALSE(Page->close());
    EXPECT_TRUE(Page->isVisible());
    ASSERT_EQ(Answers.Asked().size(), 1u);
    const TMessageRequest& asked = Answers.Asked()[0];
    EXPECT_EQ(asked.Text, QStringLiteral("Закончить работу с программой \"Ворсинта\" ?"));
    EXPECT_EQ(asked.Caption, QStringLiteral("Вопрос"));
    EXPECT_EQ(asked.Icon, TMsgIcon::Question);
    EXPECT_EQ(asked.Buttons, TMsgButtons::YesNo);
    EXPECT_EQ(asked.DefaultButton, TMsgAnswer::No);
    Page->Hide();
    EXPECT_EQ(Answers.Asked().size(), 1u) << "hiding a page is not closing it";
}

TEST_F(BaseListPageTest, ExitQuestionAnsweredYesEndsTheMessageLoop)
{
    Page->Show();
    Answers.Queue(TMsgAnswer::Yes);
    // The close is put off until the loop is running, since a request to quit made before exec()
    // would have no effect on it.
    QTimer::singleShot(0, Page.get(), [this] { Page->close(); });
    // A loop that is not ended by the answer gives up after a while with another code.
    QTimer::singleShot(testkit::WaitLimitMs, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_NE(QApplication::exec(), 99);
    EXPECT_EQ(Answers.Asked().size(), 1u);
}

} // namespace
} // namespace vorsinta
