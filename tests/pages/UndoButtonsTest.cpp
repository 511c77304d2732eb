// The undo buttons and keys on a list page in small: a grid of names kept in a file, written
// after every edit as the list pages write theirs, and shown again after every undo.
#include "pages/UndoButtons.h"
#include "grid/StGColl.h"
#include "model/TObject.h"
#include "pages/UndoStacks.h"
#include "pages/UndoTexts.h"

#include "testkit/TestKit.h"
#include "testkit/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <sstream>

namespace vorsinta {
namespace {

using testkit::ReadBytes;
using testkit::TScriptedAnswers;
using testkit::TTempFolder;
using testkit::WriteBytes;

// The grid gives its items back as the base type, and the page casts them down with static_cast,
// which checks nothing. So each item put into this grid must be a TNameItem.
struct TNameItem : TObject {
    explicit TNameItem(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

// The page: the buttons above a grid whose name column is edited; the file holds a name a line.
class TListPageInSmall : public QWidget {
public:
    TListPageInSmall(TUndoStacks& stacks, std::filesystem::path file)
        : FStacks(stacks), FFile(std::move(file))
    {
        resize(400, 300);
        auto* layout = new QVBoxLayout(this);
        Buttons = new TUndoButtons(stacks, this);
        Grid = new TStGCollect(this);
        layout->addWidget(Buttons);
        layout->addWidget(Grid);
        Grid->SetColCount(2);
        Grid->SetColWidths(1, 200);
        Grid->SetLocalDecimalSeparator(false);
        // Rows count from 0 and the first column shows them from 1, so row 1 reads "2" beside its
        // name.
        Grid->SetAsStringXE([](TStGCollect* grid, int column, int row) {
            const auto* item = static_cast<TNameItem*>(grid->At(row));
            return column == 0 ? QString::number(row + 1) : QString::fromStdString(item->Name);
        });
        // Typing may open an editor in the name column only; the number column is computed from
        // the row and has nothing to save.
        Grid->SetTestEdit([](TStGCollect*, int column, int) { return column == 1; });
        Grid->SetInGrid([this](QLineEdit*, int, int row, const QString& text) {
            SaveName(row, text.toStdString());
        });
        // An undo or a redo rewrites the file, not the grid, so the page reads the file again
        // before it moves. The order matters: Load replaces all items, and only then does the
        // reported index stand for a row that is there to go to.
        QObject::connect(&stacks, &TUndoStacks::Restored, this,
                         [this](const TRestoredChange& change) {
                             Load();
                             Grid->GoToInd(change.Place.Index);
                         });
        Load();
        // Typing at the grid edits the current cell, so the name column has to be the current one
        // before a test types.
        Grid->SetCol(1);
        // The buttons follow the history of the same path that SaveName records under; with
        // another path they would stay disabled after an edit.
        Buttons->Follow(stacks.HistoryOf(FFile));
    }

    std::string Name(int row) const { return static_cast<TNameItem*>(Grid->At(row))->Name; }

    TUndoButtons* Buttons;
    TStGCollect* Grid;

private:
    // Makes one item for each line of the file. getline drops the line end and gives no empty last
    // line, so "Дом\nДача\n" becomes two rows, and SaveName writes the same form back.
    void Load()
    {
        Grid->FreeAll();
        std::istringstream lines(ReadBytes(FFile));
        for (std::string name; std::getline(lines, name);) {
            Grid->AtInsert(Grid->Count(), new TNameItem(name));
        }
        Grid->GridRefresh();
    }

    void SaveName(int row, std::string name)
    {
        // Both old values are taken before anything changes: the bytes are what an undo puts back,
        // and the name goes into the step's description.
        const TFileBytes before = ReadFileBytes(FFile);
        const QString old = QString::fromStdString(Name(row));
        // The item is changed first because the loop below builds the whole file from the items.
        static_cast<TNameItem*>(Grid->At(row))->Name = name;
        std::string bytes;
        for (int i = 0; i < Grid->Count(); ++i) {
            bytes += Name(i) + "\n";
        }
        WriteBytes(FFile, bytes);
        // The call receives only the earlier bytes, so the file must already hold the new ones
        // when the step is recorded.
        FStacks.RecordProblemChange(
            FFile, before,
            {NameChangedDescription(TNameList::Alternatives, old, QString::fromStdString(name)),
             TChangedPlace::OfItem(TNameList::Alternatives, row)});
    }

    TUndoStacks& FStacks;
    std::filesystem::path FFile;
};

class UndoButtonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Page.show();
        // Shortcuts need an active window. A fatal failure here keeps the test's body from
        // running, instead of letting every key press fail for the same reason.
        ASSERT_TRUE(testkit::Activate(&Page));
        Page.Grid->setFocus();
    }

    // Types a new name over row's and ends the edit with Enter.
    void Retype(int row, const QString& name)
    {
        // The first letter goes to the grid, which opens the editor with it, and the rest go to
        // that editor: "И", then "зба". A failed ASSERT leaves only this helper; the calling test
        // goes on.
        Page.Grid->GoToInd(row);
        testkit::TypeText(Page.Grid, name.left(1));
        ASSERT_NE(Page.Grid->Editor(), nullptr);
        testkit::TypeText(Page.Grid->Editor(), name.mid(1));
        QTest::keyClick(Page.Grid->Editor(), Qt::Key_Return);
        ASSERT_EQ(Page.Grid->Editor(), nullptr);
    }

    static void Press(QWidget* widget, QKeyCombination key)
    {
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
    }

    TTempFolder Folder;
    // Members are built in the order they are declared, and the page loads the file in its
    // constructor. So the folder, the written file and the stacks must all stand before Page.
    std::filesystem::path File = [this] {
        WriteBytes(Folder / "Задача.vrz", "Дом\nДача\n");
        return Folder / "Задача.vrz";
    }();
    TScriptedAnswers Answers;
    TUndoStacks Stacks;
    TListPageInSmall Page{Stacks, File};
};

TEST_F(UndoButtonsTest, TheKeysAndTheButtonsUndoAndRedoAndShowWhatCameBack)
{
    QPushButton* undo = Page.Buttons->UndoButton();
    QPushButton* redo = Page.Buttons->RedoButton();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->text(), "Отменить");
    EXPECT_EQ(redo->text(), "Вернуть");
    EXPECT_FALSE(undo->icon().isNull());

    Retype(1, "Изба");
    ASSERT_EQ(ReadBytes(File), "Дом\nИзба\n");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->toolTip(), "Отменить: название альтернативы «Дача» → «Изба» (Ctrl+Z)");

    struct TCase {
        const char* Name;
        std::function<void()> Undo;
        std::function<void()> Redo;
    };
    // Each redo restores the state that its undo started from, so the single Retype above serves
    // all three cases in turn.
    const std::vector<TCase> cases = {
        {"keys", [this] { Press(Page.Grid, Qt::CTRL | Qt::Key_Z); },
         [this] { Press(Page.Grid, Qt::CTRL | Qt::SHIFT | Qt::Key_Z); }},
        {"Ctrl+Y", [this] { Press(Page.Grid, Qt::CTRL | Qt::Key_Z); },
         [this] { Press(Page.Grid, Qt::CTRL | Qt::Key_Y); }},
        {"buttons", [undo] { QTest::mouseClick(undo, Qt::LeftButton); },
         [redo] { QTest::mouseClick(redo, Qt::LeftButton); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Page.Grid->setFocus();
        // The other row is made current, so that row 1 can be current after the undo only if the
        // page went to the reported place.
        Page.Grid->GoToInd(0);
        c.Undo();
        EXPECT_EQ(ReadBytes(File), "Дом\nДача\n");
        EXPECT_EQ(Page.Name(1), "Дача");
        EXPECT_EQ(Page.Grid->SelInd(), 1) << "the name that came back is the current one";
        EXPECT_FALSE(undo->isEnabled());
        EXPECT_TRUE(redo->isEnabled());
        EXPECT_EQ(undo->toolTip(), "Отменять нечего");
        EXPECT_EQ(redo->toolTip(), "Вернуть: название альтернативы «Дача» → «Изба» (Ctrl+Shift+Z)");

        // The undo and the reload may have left the focus elsewhere, and the redo keys are meant
        // to start from the grid.
        Page.Grid->setFocus();
        c.Redo();
        EXPECT_EQ(ReadBytes(File), "Дом\nИзба\n");
        EXPECT_EQ(Page.Name(1), "Изба");
        EXPECT_TRUE(undo->isEnabled());
        EXPECT_FALSE(redo->isEnabled());
    }
    EXPECT_TRUE(Answers.Asked().empty());
}

TEST_F(UndoButtonsTest, WhileACellsEditorIsOpenCtrlZUndoesItsTypingAndNotTheProblem)
{
    Retype(1, "Изба");
    Page.Grid->GoToInd(0);
    testkit::TypeText(Page.Grid, "Х");
    QLineEdit* editor = Page.Grid->Editor();
    ASSERT_NE(editor, nullptr);
    testkit::TypeText(editor, "ата");
    ASSERT_EQ(editor->text(), "Хата");

    Press(editor, Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(Page.Grid->Editor(), editor) << "the edit goes on";
    // Only a difference is checked, since how much typing one undo takes back is up to QLineEdit.
    EXPECT_NE(editor->text(), "Хата") << "the editor's own undo took the typing back";
    EXPECT_EQ(ReadBytes(File), "Дом\nИзба\n");
    EXPECT_TRUE(Stacks.HistoryOf(File).CanUndo());
    // A redo on offer here would mean that the key had also reached the problem's history.
    EXPECT_FALSE(Stacks.HistoryOf(File).CanRedo());

    // The edit ends as a step of its own; with the editor closed the keys are the problem's.
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(Page.Grid->Editor(), nullptr);
    Press(Page.Grid, Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(ReadBytes(File), "Дом\nИзба\n");
    Press(Page.Grid, Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(ReadBytes(File), "Дом\nДача\n");
}

TEST_F(UndoButtonsTest, ARefusedUndoDisablesTheButtonsOfTheClearedHistory)
{
    Retype(1, "Изба");
    // The file no longer holds what the recorded step left in it, so putting the old bytes back
    // would destroy the foreign text.
    WriteBytes(File, "чужое\n");
    Press(Page.Grid, Qt::CTRL | Qt::Key_Z);
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Text,
              "Файл задачи изменён вне программы: отменить изменение нельзя.");
    EXPECT_EQ(ReadBytes(File), "чужое\n");
    EXPECT_FALSE(Page.Buttons->UndoButton()->isEnabled());
    EXPECT_FALSE(Page.Buttons->RedoButton()->isEnabled());
}

} // namespace
} // namespace vorsinta
