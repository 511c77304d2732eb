// Undo and redo on the program's own pages: the keys and the buttons on each page that edits,
// their hints, the editor's own Ctrl+Z, what becomes current after an undo, deletes that go to
// the user's trash, and the matrix's ranks taken back before the page is left.
#include "app/WizardFixture.h"

#include "app/FormInit.h"
#include "grid/StGColl.h"
#include "model/TLElem.h"
#include "pages/ListAlt.h"
#include "pages/ListProblem.h"
#include "pages/ListQuality.h"
#include "pages/Sol2010.h"
#include "pages/UndoButtons.h"
#include "platform/BitBtn.h"
#include "storage/ComUnit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace vorsinta::testkit {
namespace {

// The program with a problem of two alternatives and two criteria, and the user's trash in a
// folder of the test.
class UndoPagesTest : public TWizardTest {
protected:
    void SetUp() override
    {
        TWizardTest::SetUp();
        FFormerDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(QString::fromStdString(DataHome.string())));
        std::filesystem::create_directories(DataPath());
        WriteBytes(Problem, "[Alt]\r\nA_0=Дом\r\nA_1=Сад\r\nCount=2\r\n"
                            "[Qual]\r\nQ_0=Цена\r\nQ_1=Место\r\nCount=2\r\n");
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", FFormerDataHome);
        TWizardTest::TearDown();
    }

    // The problem chosen on the problems page, and the page after it shown.
    void OpenProblem()
    {
        Pages->FormListProblem->Show();
        ExpectShown(Pages->FormListProblem.get());
        Click(Pages->FormListProblem->ButNext);
        ExpectShown(Pages->FormListAlt.get());
    }
    void GoToMatrix()
    {
        OpenProblem();
        Click(Pages->FormListAlt->ButNext);
        Click(Pages->FormListQuality->ButNext);
        ExpectShown(Pages->FormSol2010.get());
    }

    static void PressCtrl(Qt::Key key, Qt::KeyboardModifiers more = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier | more);
    }
    static QString UndoHint(TUndoButtons* buttons) { return buttons->UndoButton()->toolTip(); }
    static QString RedoHint(TUndoButtons* buttons) { return buttons->RedoButton()->toolTip(); }

    std::filesystem::path Problem = DataPath() / "Квартира.vrz";
    std::filesystem::path DataHome = Folder / "share";

private:
    QByteArray FFormerDataHome;
};

// On both list pages: a rename and a delete, each one step with its hint, taken back by the
// key and by the button, with the item that changed current each time.
TEST_F(UndoPagesTest, ListPagesTakeBackRenamesAndDeletesByKeyAndButton)
{
    OpenProblem();
    struct Case {
        TFormNameList* page;
        const char* renamed; // the hint of the rename
        const char* deleted; // the hint of the delete
        const char* first;   // the name renamed
    };
    const Case cases[] = {
        {Pages->FormListAlt.get(), "Отменить: название альтернативы «Дом» → «Дача» (Ctrl+Z)",
         "Отменить: удаление альтернативы «Сад» (Ctrl+Z)", "Дом"},
        {Pages->FormListQuality.get(), "Отменить: название критерия «Цена» → «Дача» (Ctrl+Z)",
         "Отменить: удаление критерия «Место» (Ctrl+Z)", "Цена"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page->objectName().toStdString());
        if (c.page == Pages->FormListQuality.get()) {
            Click(Pages->FormListAlt->ButNext);
        }
        ExpectShown(c.page);
        TUndoButtons* buttons = c.page->UndoButtons;
        const std::string original = ReadBytes(Problem);
        EXPECT_EQ(UndoHint(buttons), "Отменять нечего");
        EXPECT_FALSE(buttons->UndoButton()->isEnabled());

        c.page->StGList->setFocus();
        c.page->StGList->SetRow(1);
        Click(c.page->ButEdit);
        c.page->StGList->Editor()->selectAll();
        TypeText("Дача");
        PressKey(Qt::Key_Return);
        const std::string renamed = ReadBytes(Problem);
        ASSERT_NE(renamed, original);
        EXPECT_EQ(UndoHint(buttons), c.renamed);

        // The delete reaches the file only with the next write, but is offered for undo at once.
        c.page->StGList->SetRow(2);
        Click(c.page->ButDelete);
        EXPECT_EQ(ReadBytes(Problem), renamed);
        EXPECT_EQ(UndoHint(buttons), c.deleted);
        EXPECT_FALSE(buttons->RedoButton()->isEnabled());

        PressCtrl(Qt::Key_Z);
        EXPECT_EQ(ReadBytes(Problem), renamed);
        ASSERT_EQ(c.page->StGList->Count(), 2);
        EXPECT_EQ(c.page->StGList->SelInd(), 1) << "the deleted item is back and current";
        EXPECT_EQ(UndoHint(buttons), c.renamed);

        c.page->StGList->SetRow(2);
        Click(buttons->UndoButton());
        EXPECT_EQ(ReadBytes(Problem), original);
        EXPECT_EQ(c.page->StGList->SelInd(), 0);
        EXPECT_EQ(c.page->ListItem(0)->Name, c.first);
        EXPECT_FALSE(buttons->UndoButton()->isEnabled());
        EXPECT_EQ(
            RedoHint(buttons),
            QString(c.renamed).replace("Отменить", "Вернуть").replace("Ctrl+Z", "Ctrl+Shift+Z"));

        PressCtrl(Qt::Key_Y);
        EXPECT_EQ(ReadBytes(Problem), renamed);
        Click(buttons->RedoButton());
        EXPECT_EQ(ReadBytes(Problem).find(c.page == Pages->FormListAlt.get() ? "A_1" : "Q_1"),
                  std::string::npos)
            << "the delete made again in the file";
        PressCtrl(Qt::Key_Z, Qt::ShiftModifier);
        // Back to the first state for the next page.
        PressCtrl(Qt::Key_Z);
        PressCtrl(Qt::Key_Z);
        EXPECT_EQ(ReadBytes(Problem), original);
    }
    EXPECT_TRUE(Answers.Asked().empty());
}

// While a name is typed, Ctrl+Z and the buttons take back the typing and leave the problem and
// its steps, the undone one included, as they were.
TEST_F(UndoPagesTest, WhileANameIsTypedUndoBelongsToTheTyping)
{
    OpenProblem();
    TFormListAlt* page = Pages->FormListAlt.get();
    page->StGList->setFocus();
    for (const char* name : {"Дача", "Дачка"}) {
        page->StGList->SetRow(1);
        Click(page->ButEdit);
        page->StGList->Editor()->selectAll();
        TypeText(name);
        PressKey(Qt::Key_Return);
    }
    PressCtrl(Qt::Key_Z);
    const std::string original = ReadBytes(Problem);
    // The buttons follow the problem's steps, so both are enabled here.
    ASSERT_TRUE(page->UndoButtons->UndoButton()->isEnabled());
    ASSERT_TRUE(page->UndoButtons->RedoButton()->isEnabled());

    page->StGList->SetRow(2);
    Click(page->ButEdit);
    QLineEdit* editor = page->StGList->Editor();
    ASSERT_NE(editor, nullptr);
    TypeText("ик");
    PressCtrl(Qt::Key_Z);
    EXPECT_EQ(page->StGList->Editor(), editor) << "the edit goes on";
    EXPECT_NE(editor->text(), "Садик");
    TypeText("ик");
    Click(page->UndoButtons->UndoButton());
    EXPECT_EQ(page->StGList->Editor(), editor) << "the click leaves the edit open";
    EXPECT_EQ(editor->text(), "Сад") << "the typing is taken back whole";
    Click(page->UndoButtons->RedoButton());
    EXPECT_EQ(editor->text(), "Садик");
    Click(page->UndoButtons->UndoButton());
    PressKey(Qt::Key_Return);
    EXPECT_EQ(ReadBytes(Problem), original);
    EXPECT_EQ(page->UndoButtons->RedoButton()->toolTip(),
              "Вернуть: название альтернативы «Дача» → «Дачка» (Ctrl+Shift+Z)")
        << "the undone step is still there";
    EXPECT_EQ(page->UndoButtons->UndoButton()->toolTip(),
              "Отменить: название альтернативы «Дом» → «Дача» (Ctrl+Z)");
}

// A deleted problem goes to the user's trash and comes back from it; where there is no trash
// it is removed and comes back all the same. The question is asked as before.
TEST_F(UndoPagesTest, ADeletedProblemComesBackWithOrWithoutTheTrash)
{
    for (const bool withTrash : {true, false}) {
        SCOPED_TRACE(withTrash ? "with the trash" : "without a trash");
        std::filesystem::remove_all(DataHome);
        if (withTrash) {
            std::filesystem::create_directories(DataHome);
        } else {
            WriteBytes(DataHome, "a file where the trash would be made");
        }
        const std::string bytes = ReadBytes(Problem);
        TFormListProblem* page = Pages->FormListProblem.get();
        page->Show();
        ExpectShown(page);
        page->StGList->setFocus();
        Answers.Forget();
        Answers.Queue(TMsgAnswer::Yes);
        Click(page->ButDelete);
        ASSERT_EQ(Answers.Asked().size(), 1u);
        EXPECT_EQ(Answers.Asked()[0].Text, "Удалить задачу ?");
        EXPECT_FALSE(std::filesystem::exists(Problem));
        EXPECT_EQ(std::filesystem::exists(DataHome / "Trash" / "files" / "Квартира.vrz"),
                  withTrash);
        EXPECT_EQ(page->StGList->Count(), 0);
        EXPECT_EQ(UndoHint(page->UndoButtons), "Отменить: удаление задачи «Квартира» (Ctrl+Z)");

        Click(page->UndoButtons->UndoButton());
        ASSERT_TRUE(std::filesystem::exists(Problem));
        EXPECT_EQ(ReadBytes(Problem), bytes);
        EXPECT_FALSE(std::filesystem::exists(DataHome / "Trash" / "files" / "Квартира.vrz"));
        ASSERT_EQ(page->StGList->Count(), 1);
        EXPECT_EQ(page->ListItem(page->StGList->SelInd())->Name, "Квартира");
        EXPECT_EQ(Answers.Asked().size(), 1u) << "no box but the question";
        page->Hide();
    }
}

// Added, renamed and saved as a template on the problems page: each a step, taken back with
// the file that came back current.
TEST_F(UndoPagesTest, TheProblemsPageTakesBackItsStoreChanges)
{
    TFormListProblem* page = Pages->FormListProblem.get();
    page->Show();
    ExpectShown(page);
    AddName(page, "Дача");
    const std::filesystem::path added = DataPath() / "Дача.vrz";
    ASSERT_TRUE(std::filesystem::exists(added));
    EXPECT_EQ(UndoHint(page->UndoButtons), "Отменить: новая задача «Дача» (Ctrl+Z)");

    page->StGList->SetRow(1); // Квартира, before the added one
    Click(page->ButEdit);
    page->StGList->Editor()->selectAll();
    TypeText("Жильё");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(UndoHint(page->UndoButtons),
              "Отменить: переименование задачи «Квартира» в «Жильё» (Ctrl+Z)");
    Click(page->ButSavePrimer);
    const std::filesystem::path primer = DataPath() / "Шаблон Жильё.vrt";
    ASSERT_TRUE(std::filesystem::exists(primer));

    PressCtrl(Qt::Key_Z);
    EXPECT_FALSE(std::filesystem::exists(primer));
    PressCtrl(Qt::Key_Z);
    EXPECT_TRUE(std::filesystem::exists(Problem));
    EXPECT_FALSE(std::filesystem::exists(DataPath() / "Жильё.vrz"));
    EXPECT_EQ(page->ListItem(page->StGList->SelInd())->Name, "Квартира");
    PressCtrl(Qt::Key_Z);
    EXPECT_FALSE(std::filesystem::exists(added));
    EXPECT_EQ(page->StGList->Count(), 1);
    EXPECT_TRUE(Answers.Asked().empty());
}

// A rank taken back on the matrix: the grid, the results and the current cell show it, and the
// file holds it once the page is left.
TEST_F(UndoPagesTest, ARankTakenBackIsShownAndSavedAsThePageIsLeft)
{
    GoToMatrix();
    TFormSol2010* matrix = Pages->FormSol2010.get();
    const QStringList before = ResultLines();
    TypeRank(2, 1, "3");
    EXPECT_NE(ResultLines(), before);
    EXPECT_EQ(UndoHint(matrix->UndoButtons),
              "Отменить: оценка «Дом» по критерию «Цена» 1 → 3 (Ctrl+Z)");
    EXPECT_EQ(matrix->UndoButtons->UndoButton()->accessibleName(), "Отменить");
    EXPECT_TRUE(matrix->UndoButtons->UndoButton()->text().isEmpty());
    TypeRank(1, 2, "2");

    matrix->StGSol->SetCol(3);
    matrix->StGSol->SetRow(2);
    PressCtrl(Qt::Key_Z);
    Click(matrix->UndoButtons->UndoButton());
    EXPECT_EQ(matrix->StGSol->Cells(2, 1).trimmed(), "1");
    EXPECT_EQ(matrix->StGSol->Col(), 2) << "the cell that came back is current";
    EXPECT_EQ(matrix->StGSol->Row(), 1);
    EXPECT_EQ(ResultLines(), before);
    PressCtrl(Qt::Key_Y);
    EXPECT_EQ(matrix->StGSol->Cells(2, 1).trimmed(), "3");
    PressCtrl(Qt::Key_Z);

    Click(matrix->ButPrev);
    const std::string text = ReadBytes(Problem);
    EXPECT_NE(text.find("Ind_A_0*0=1"), std::string::npos) << text;
    EXPECT_NE(text.find("Ind_Q_1=1"), std::string::npos) << text;
    // From the criteria page the step taken back on the matrix is made again in the file.
    Click(Pages->FormListQuality->UndoButtons->RedoButton());
    EXPECT_NE(ReadBytes(Problem).find("Ind_A_0*0=3"), std::string::npos);
    EXPECT_TRUE(Answers.Asked().empty());
}

} // namespace
} // namespace vorsinta::testkit
