/*
 * Drives the pages as a user would, with mouse clicks and key presses, for the test classes built
 * on it. SetUp makes a new set of pages for each test and TearDown destroys it. The helpers act on
 * pages already on screen, so a test brings a page up first and can confirm that with ExpectShown.
 */
#include "app/WizardFixture.h"

#include "grid/StGColl.h"
#include "pages/Sol2010.h"
#include "pages/Start.h"
#include "platform/BitBtn.h"
#include "platform/Form.h"
#include "platform/Locale.h"
#include "storage/ComUnit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace vorsinta::testkit {

void TWizardTest::SetUp()
{
    // Set before the pages exist and reset only after they are gone, so they see the comma
    // throughout.
    SetDecimalSeparator(QChar(','));
    Pages = std::make_unique<TPages>();
}

void TWizardTest::TearDown()
{
    Pages.reset();
    SetDecimalSeparator(QChar());
}

void TWizardTest::ExpectShown(TForm* page)
{
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page, WaitLimitMs));
    int visible = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Only TForm windows count, so a tooltip or menu does not upset the total.
        if (window->isVisible() && dynamic_cast<TForm*>(window) != nullptr) {
            ++visible;
        }
    }
    EXPECT_EQ(visible, 1) << "one page at a time";
}

void TWizardTest::Click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void TWizardTest::AddName(TFormStart* page, const QString& name)
{
    Click(page->ButInsert);
    QLineEdit* editor = page->StGList->Editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    TypeText(name);
    PressKey(Qt::Key_Return);
    ASSERT_EQ(page->StGList->Editor(), nullptr);
}

// Types straight into the cell without opening its editor first. Column 1 holds the criteria's own
// ranks and the alternatives start at column 2, so (2, 1) is the first alternative under the first
// criterion.
void TWizardTest::TypeRank(int col, int row, const QString& rank)
{
    TStGCollect* grid = Pages->FormSol2010->StGSol;
    grid->setFocus();
    grid->SetCol(col);
    grid->SetRow(row);
    TypeText(rank);
    PressKey(Qt::Key_Return);
}

void TWizardTest::EditRank(int col, int row, const QString& rank)
{
    TStGCollect* grid = Pages->FormSol2010->StGSol;
    grid->setFocus();
    grid->SetCol(col);
    grid->SetRow(row);
    PressKey(Qt::Key_F2);
    ASSERT_NE(grid->Editor(), nullptr);
    const QString shown = grid->Editor()->text();
    EXPECT_TRUE(shown.startsWith("    ")) << shown.toStdString();
    // Removes the rank but keeps the four leading spaces: "    3" has five characters, so
    // Backspace is pressed once. The bound comes from a copy of the text, which does not shrink as
    // characters go.
    for (qsizetype i = 4; i < shown.size(); ++i) {
        PressKey(Qt::Key_Backspace);
    }
    TypeText(rank);
    PressKey(Qt::Key_Return);
}

QStringList TWizardTest::ResultLines() const
{
    return Pages->FormSol2010->MemoInfo->toPlainText().split('\n');
}

} // namespace vorsinta::testkit
