/*
 * Drives the in-place cell editor of the grid with key, mouse and wheel events and checks when it
 * opens, what it holds and how it ends. A typed character or F2 opens it if the TestEdit event
 * agrees, while BeginEdit opens it without asking. Ending the edit passes the text to the InGrid
 * event, which writes it into the item, and the row is then fetched again through the text event.
 * The fixture therefore sets the events before it fills the grid, and gives the grid the focus
 * only once the window is active.
 */
#include "grid/ItemFixture.h"
#include "grid/StGColl.h"
#include "platform/Locale.h"
#include "platform/MessageBox.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace vorsinta {
namespace {

using gridtest::AsItem;
using gridtest::TLedger;
using gridtest::TTestItem;

// One call of the InGrid event. ARow is an item index, one less than the grid row. Sender serves
// only for comparing addresses, as the editor is released after it closes.
struct TInGridCall {
    QLineEdit* Sender;
    int ACol;
    int ARow;
    QString St;
};

// A list page in small: a grid whose name column (1) may be edited, and a second control to
// move the focus to. InGrid stores the text as the item's name, as the list pages do.
class EditingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Typed commas and full stops depend on this setting, so it is fixed here to keep the
        // results independent of the machine's locale.
        SetDecimalSeparator(u'.');
        Window.resize(320, 260);
        auto* layout = new QVBoxLayout(&Window);
        // The window owns both controls, so the fixture keeps plain pointers and deletes neither.
        Grid = new TStGCollect(&Window);
        Other = new QLineEdit(&Window);
        layout->addWidget(Grid);
        layout->addWidget(Other);
        Grid->SetColCount(2);
        Grid->SetColWidths(0, 25);
        Grid->SetColWidths(1, 200);
        Grid->SetDefaultRowHeight(15);
        Grid->SetAsStringXE([](TStGCollect* Sender, int ACol, int ARow) {
            const auto* item = AsItem(Sender->At(ARow));
            return ACol == 0 ? QString::number(item->N + 1) : QString::fromStdString(item->Name);
        });
        Grid->SetTestEdit([this](TStGCollect* Sender, int ACol, int ARow) {
            EXPECT_EQ(Sender, Grid);
            TestEditAsked.emplace_back(ACol, ARow);
            return ACol == 1;
        });
        Grid->SetInGrid([this](QLineEdit* Sender, int ACol, int ARow, const QString& St) {
            Calls.push_back({Sender, ACol, ARow, St});
            // The refresh after an edit reads the name back from the item, so without this store
            // the cell would show the old text again.
            AsItem(Grid->At(ARow))->Name = St.toStdString();
        });
        for (int i = 0; i < 5; ++i) {
            // The grid takes ownership of the items. Id and number both equal the index, and the
            // name ends in it.
            Grid->AtInsert(i, new TTestItem(Ledger, i, i, "имя " + std::to_string(i)));
        }
        Grid->GridRefresh();
        Grid->SetCol(1);
        // Item 2 is grid row 3, since row 0 is the header. The tests expect 2 in event arguments
        // and 3 in Cells.
        Grid->GoToInd(2);
        Window.show();
        Window.activateWindow();
        // A widget has the keyboard focus only in an active window, so the wait must come before
        // setFocus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window, testkit::WaitLimitMs));
        Grid->setFocus();
        ASSERT_TRUE(Grid->hasFocus());
    }

    void TearDown() override
    {
        // Both settings are made through free functions and not on the grid, so they are put back
        // here before another test runs.
        SetDecimalSeparator(QChar());
        SetMessageAnswerer({});
    }

    // Types one character on widget as the keyboard gives it.
    static void Type(QWidget* widget, QChar character)
    {
        // The character is passed as the event's text, because the char forms of QTest cannot
        // carry Cyrillic letters. The key code is that of the capital letter: both z and Z give
        // Qt::Key_Z.
        const auto key = Qt::Key(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(character), Qt::NoModifier);
    }

    static void TypeText(QWidget* widget, const QString& text)
    {
        for (QChar character : text) {
            Type(widget, character);
        }
    }

    // Lets the editors closed so far be released.
    static void ReleaseClosedEditors()
    {
        // Deferred deletions normally wait for the event loop, which a test body does not return
        // to, so they are asked for by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TLedger Ledger; // outlives the window, whose grid frees into it
    QWidget Window;
    TStGCollect* Grid = nullptr;
    QLineEdit* Other = nullptr;
    // Destroyed before the window, so a grid that handed over its text while being destroyed would
    // write into a dead vector. Some tests end with an edit still open and rely on this not
    // happening.
    std::vector<TInGridCall> Calls;
    std::vector<std::pair<int, int>> TestEditAsked;
};

TEST_F(EditingTest, AStartCharacterOpensTheEditorHoldingJustThatCharacter)
{
    struct Case {
        const char* name;
        QChar character;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"latin-capital", u'A', true},  {"latin-small", u'z', true},
        {"digit", u'7', true},          {"space", u' ', true},
        {"quote", u'"', true},          {"parenthesis", u'(', true},
        {"comma", u',', true},          {"minus", u'-', true},
        {"full-stop", u'.', true},      {"slash", u'/', true},
        {"latin-1-letter", u'é', true}, {"cyrillic-capital", u'Я', true},
        {"cyrillic-small", u'ж', true}, {"yo-capital", u'Ё', true},
        {"yo-small", u'ё', true},       {"plus", u'+', false},
        {"exclamation", u'!', false},   {"question", u'?', false},
        {"euro", u'€', false},          {"greek", u'λ', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the focus back on the grid for each case, whatever the case before did with it.
        Grid->setFocus();
        Type(Grid, c.character);
        QLineEdit* editor = Grid->Editor();
        ASSERT_EQ(editor != nullptr, c.opens);
        if (!editor) {
            continue;
        }
        // The opening character is kept as it is: the comma stays a comma here although the
        // separator is the full stop.
        EXPECT_EQ(editor->text(), QString(c.character));
        EXPECT_EQ(editor->cursorPosition(), 1);
        // No selection and the caret at the end, so the next character is added and does not
        // replace the first.
        EXPECT_FALSE(editor->hasSelectedText());
        EXPECT_TRUE(editor->hasFocus());
        // Closes the editor so that the next case starts from a plain grid; each such closing also
        // makes one InGrid call.
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(Grid->Editor(), nullptr);
    }
    // One call for each of the 15 characters that open the editor; the five refused ones make
    // none.
    EXPECT_EQ(Calls.size(), 15U);
}

TEST_F(EditingTest, ACellThatTestEditRefusesTakesTypingAndF2AsAPlainGrid)
{
    // The number column is fixed and never current; here the names of items from 2 on are
    // closed to editing.
    Grid->SetTestEdit([this](TStGCollect*, int ACol, int ARow) {
        TestEditAsked.emplace_back(ACol, ARow);
        return ARow < 2;
    });
    Type(Grid, u'A');
    QTest::keyClick(Grid, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(Grid->Editor(), nullptr);
    // Asked for the current cell, with the item index, for every key (A, Shift, F2) and again
    // for the character A.
    EXPECT_EQ(TestEditAsked, (std::vector<std::pair<int, int>>(4, {1, 2})));
    // With no editor open the arrow key still reaches the grid and moves the current row.
    QTest::keyClick(Grid, Qt::Key_Down);
    EXPECT_EQ(Grid->SelInd(), 3);
}

TEST_F(EditingTest, F2OpensTheEditorOnTheCellTextWithAnyModifier)
{
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        SCOPED_TRACE(int(modifiers));
        QTest::keyClick(Grid, Qt::Key_F2, modifiers);
        QLineEdit* editor = Grid->Editor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), "имя 2");
        EXPECT_EQ(editor->cursorPosition(), 5);
        EXPECT_FALSE(editor->hasSelectedText());
        // The text goes back unchanged, so each round finds the same name in the cell.
        QTest::keyClick(editor, Qt::Key_Return);
    }
}

TEST_F(EditingTest, TheEditorCoversTheCurrentCellExactlyWithoutABorder)
{
    Grid->GoToInd(4);
    QTest::keyClick(Grid, Qt::Key_F2);
    QLineEdit* editor = Grid->Editor();
    ASSERT_NE(editor, nullptr);
    // CellRect is in the grid's coordinates, so the editor's corner is mapped to the grid before
    // comparing. Item 4 lies in grid row 5.
    EXPECT_EQ(QRect(editor->mapTo(Grid, QPoint()), editor->size()), Grid->CellRect(1, 5));
    EXPECT_FALSE(editor->hasFrame());
    EXPECT_EQ(editor->font(), Grid->font());
    EXPECT_TRUE(editor->isVisible());
}

// The wheel scrolls the cells under an open edit; the editor goes with its cell.
TEST_F(EditingTest, TheEditorStaysOverItsCellWhenTheGridScrolls)
{
    // Forty items at 15 pixels a row overfill the grid, so that there is something to scroll.
    for (int i = 5; i < 40; ++i) {
        Grid->AtInsert(i, new TTestItem(Ledger, i, i));
    }
    Grid->GridRefresh();
    Grid->GoToInd(3);
    QTest::keyClick(Grid, Qt::Key_F2);
    QLineEdit* editor = Grid->Editor();
    ASSERT_NE(editor, nullptr);
    const QPoint overCells = Grid->viewport()->rect().center();
    // A turn of -120 is one notch towards the user, which scrolls down. It goes to the viewport,
    // where a Qt scroll area receives its wheel events.
    QWheelEvent wheel(overCells, Grid->viewport()->mapToGlobal(overCells), {}, {0, -120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid->viewport(), &wheel);
    // Had nothing scrolled, the position check below would pass without testing anything.
    ASSERT_GT(Grid->TopRow(), 1);
    EXPECT_EQ(QRect(editor->mapTo(Grid, QPoint()), editor->size()), Grid->CellRect(1, 4));
    // The same object, so the editor was moved and not closed and opened again.
    EXPECT_EQ(Grid->Editor(), editor);
    EXPECT_TRUE(editor->hasFocus());
}

TEST_F(EditingTest, WithoutTestEditOnlyThePageOpensTheEditor)
{
    Grid->SetTestEdit({});
    Type(Grid, u'A');
    QTest::keyClick(Grid, Qt::Key_F2);
    EXPECT_EQ(Grid->Editor(), nullptr);
    // The page's own call does not need TestEdit, but the limit of 255 characters holds for its
    // text too.
    Grid->BeginEdit(QString(300, u'ы'));
    ASSERT_NE(Grid->Editor(), nullptr);
    EXPECT_EQ(Grid->Editor()->text(), QString(255, u'ы'));
    EXPECT_EQ(Grid->Editor()->cursorPosition(), 255);
}

// Unless the grid holds names: then both stay as typed.
TEST_F(EditingTest, CommaAndFullStopBecomeTheLocalesSeparator)
{
    struct Case {
        QChar separator;
        bool local; // LocalDecimalSeparator
        QString typed;
        QString shown;
    };
    EXPECT_TRUE(Grid->LocalDecimalSeparator()) << "on unless turned off";
    // The replacement does not look for numbers: with a comma as separator, the full stops in
    // "т.е." change as well.
    for (const Case& c :
         {Case{u',', true, "2.5", "2,5"}, Case{u'.', true, "2,5", "2.5"},
          Case{u',', true, "т.е. 1,2", "т,е, 1,2"}, Case{u',', false, "т.е. 1,2", "т.е. 1,2"},
          Case{u'.', false, "ул. Ленина, 1.5", "ул. Ленина, 1.5"}}) {
        SCOPED_TRACE(c.typed.toStdString());
        Grid->SetLocalDecimalSeparator(c.local);
        SetDecimalSeparator(c.separator);
        // Opened empty, so that the whole text passes through the editor's key handling one
        // character at a time.
        Grid->BeginEdit("");
        TypeText(Grid->Editor(), c.typed);
        EXPECT_EQ(Grid->Editor()->text(), c.shown);
        // An edit left open would make the next BeginEdit do nothing.
        QTest::keyClick(Grid->Editor(), Qt::Key_Return);
    }
}

TEST_F(EditingTest, EnterHandsTheTextOverAsTypedAndTheRowIsFetchedAgain)
{
    Type(Grid, u' ');
    // QPointer turns null when the editor is destroyed, which the last check of this test relies
    // on.
    QPointer<QLineEdit> editor = Grid->Editor();
    TypeText(editor, "новое  ");
    // Key_Enter is the key of the number pad; the other tests close with Key_Return.
    QTest::keyClick(editor, Qt::Key_Enter);
    ASSERT_EQ(Calls.size(), 1U);
    EXPECT_EQ(Calls[0].Sender, editor.data());
    EXPECT_EQ(Calls[0].ACol, 1);
    EXPECT_EQ(Calls[0].ARow, 2);
    EXPECT_EQ(Calls[0].St, " новое  ");
    // The cell text comes from the item through the text event, so this shows both the store and
    // the new fetch. Blanks at either end survive.
    EXPECT_EQ(Grid->Cells(1, 3), " новое  ");
    EXPECT_EQ(Grid->Editor(), nullptr);
    EXPECT_TRUE(Grid->hasFocus());
    ReleaseClosedEditors();
    EXPECT_TRUE(editor.isNull());
}

TEST_F(EditingTest, ATextOf300CharactersArrivesAsItsFirst255)
{
    Grid->BeginEdit("");
    QString typed;
    for (int i = 0; i < 300; ++i) {
        // Runs through 32 different letters, so that a text cut at the wrong end or missing a
        // character would not compare equal.
        typed += QChar(u'а' + i % 32);
    }
    TypeText(Grid->Editor(), typed);
    QTest::keyClick(Grid->Editor(), Qt::Key_Return);
    ASSERT_EQ(Calls.size(), 1U);
    EXPECT_EQ(Calls[0].St, typed.left(255));
}

TEST_F(EditingTest, EscLeavesTheEditOpenAndAClickElsewhereEndsIt)
{
    QTest::keyClick(Grid, Qt::Key_F2);
    QLineEdit* editor = Grid->Editor();
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(editor, Qt::Key_Down); // the grid sees no key while an edit is open
    EXPECT_EQ(Grid->Editor(), editor);
    EXPECT_EQ(Grid->SelInd(), 2);
    Type(editor, u'!');
    // The click aims at the other control, yet the focus is expected back on the grid once the
    // text is handed over.
    QTest::mouseClick(Other, Qt::LeftButton);
    ASSERT_EQ(Calls.size(), 1U);
    EXPECT_EQ(Calls[0].St, "имя 2!");
    EXPECT_EQ(Grid->Editor(), nullptr);
    EXPECT_TRUE(Grid->hasFocus());
}

TEST_F(EditingTest, TabHandsTheTextOver)
{
    Type(Grid, u'x');
    QTest::keyClick(Grid->Editor(), Qt::Key_Tab);
    ASSERT_EQ(Calls.size(), 1U);
    EXPECT_EQ(Calls[0].St, "x");
    EXPECT_EQ(Grid->Editor(), nullptr);
}

TEST_F(EditingTest, AClickOnAnotherCellEndsTheEditOnTheCellCurrentBefore)
{
    Type(Grid, u'b');
    // mouseClick takes a point of the viewport, while CellRect gives one of the grid.
    const QPoint target = Grid->viewport()->mapFrom(Grid, Grid->CellRect(1, 5).center());
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, target);
    ASSERT_EQ(Calls.size(), 1U);
    // The text must be handed over before the current row moves: it belongs to item 2, though item
    // 4 is current afterwards.
    EXPECT_EQ(Calls[0].ARow, 2);
    EXPECT_EQ(Calls[0].St, "b");
    EXPECT_EQ(Grid->SelInd(), 4);
    EXPECT_EQ(Grid->Cells(1, 3), "b");
}

TEST_F(EditingTest, SwitchingToAnotherWindowLeavesTheEditOpen)
{
    Type(Grid, u'c');
    QLineEdit* editor = Grid->Editor();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    // The editor loses the focus here too, but to another window and not to another control, which
    // must not end the edit.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere, testkit::WaitLimitMs));
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(Grid->Editor(), editor);
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window, testkit::WaitLimitMs));
    EXPECT_TRUE(editor->hasFocus());
    // Typing goes on after the "c", so text and caret survived the switch.
    Type(editor, u'd');
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(Calls.size(), 1U);
    EXPECT_EQ(Calls[0].St, "cd");
}

// The page's rename shortcut works inside the editor too; the open edit goes on.
TEST_F(EditingTest, ASecondBeginEditWhileOneIsOpenIsIgnored)
{
    QAction rename("Изменить");
    rename.setShortcut(Qt::Key_F2);
    // The editor is a child of the grid, so with this context the shortcut fires while the editor
    // has the focus.
    rename.setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Grid->addAction(&rename);
    QObject::connect(&rename, &QAction::triggered, [&] { Grid->BeginEdit("другое"); });
    QTest::keyClick(Grid, Qt::Key_F2);
    QLineEdit* editor = Grid->Editor();
    ASSERT_NE(editor, nullptr);
    Type(editor, u'1');
    QTest::keyClick(editor, Qt::Key_F2);
    EXPECT_EQ(Grid->Editor(), editor);
    // The text starts with "другое" and not with the cell's name, so the shortcut came before the
    // grid's own handling of F2. The second F2 neither reset the text nor lost the "1".
    EXPECT_EQ(editor->text(), "другое1");
    EXPECT_EQ(Grid->findChildren<QLineEdit*>().size(), 1);
    EXPECT_TRUE(Calls.empty());
}

TEST_F(EditingTest, AnErrorOfInGridOnTheBlankRowClosesTheEditorAndIsReported)
{
    std::vector<TMessageRequest> boxes;
    // Answers in place of a real message box, which would hold up the test, and keeps the requests
    // for checking.
    SetMessageAnswerer([&](const TMessageRequest& request) {
        boxes.push_back(request);
        return TMsgAnswer::Ok;
    });
    // The collection is emptied below, so At(0) raises from inside the event while the edit is
    // being closed.
    Grid->SetInGrid([this](QLineEdit*, int, int ARow, const QString&) { Grid->At(ARow); });
    Grid->FreeAll();
    Grid->GridRefresh();
    // TestEdit agrees by column alone, so the editor opens even on the blank row, which has no
    // item.
    Type(Grid, u'n');
    ASSERT_NE(Grid->Editor(), nullptr);
    QTest::keyClick(Grid->Editor(), Qt::Key_Return);
    EXPECT_EQ(Grid->Editor(), nullptr);
    EXPECT_TRUE(Grid->hasFocus());
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].Text, "List index out of bounds (0)"); // no stop after ")"
    EXPECT_EQ(boxes[0].Icon, TMsgIcon::Error);
    // The grid goes on working.
    QTest::keyClick(Grid, Qt::Key_F2);
    EXPECT_NE(Grid->Editor(), nullptr);
}

TEST_F(EditingTest, AnErrorOfInGridAfterTakingTheTextStillShowsTheRowAsTheItemHoldsIt)
{
    SetMessageAnswerer([](const TMessageRequest&) { return TMsgAnswer::Ok; });
    // As a list page whose save fails: the name is taken, then the write raises.
    Grid->SetInGrid([this](QLineEdit*, int, int ARow, const QString& St) {
        AsItem(Grid->At(ARow))->Name = St.toStdString();
        // Thrown after the name is stored, so the item and the cell differ unless the row is
        // fetched again despite the error.
        throw std::runtime_error("Unable to write to x");
    });
    QTest::keyClick(Grid, Qt::Key_F2);
    ASSERT_NE(Grid->Editor(), nullptr);
    TypeText(Grid->Editor(), QStringLiteral("-новое"));
    QTest::keyClick(Grid->Editor(), Qt::Key_Return);
    EXPECT_EQ(Grid->Editor(), nullptr);
    EXPECT_EQ(AsItem(Grid->At(2))->Name, "имя 2-новое");
    EXPECT_EQ(Grid->Cells(1, Grid->Row()), QStringLiteral("имя 2-новое"));
}

TEST_F(EditingTest, AGridDestroyedDuringAnEditHandsNothingOver)
{
    Type(Grid, u'q');
    // Deleting a child takes it out of its parent, so the window does not delete the grid a second
    // time. TearDown must not use the pointer either.
    delete Grid;
    EXPECT_TRUE(Calls.empty());
    // The open edit does not keep the grid from freeing its five items.
    EXPECT_EQ(Ledger.TotalDestroyed(), 5);
}

} // namespace
} // namespace vorsinta
