/*
 * Puts the matrix page on a freshly written problem file and edits its grid through the keyboard,
 * as a user would.
 */
#include "pages/MatrixPageFixture.h"

#include "grid/StGColl.h"
#include "testkit/gui/GuiDriver.h"

#include <QCoreApplication>

namespace vorsinta::testkit {

void TMatrixPageTest::SetUp()
{
    TPageTest::SetUp();
    Page = TForm::CreateForm<TFormSol2010>();
    Page->Links.Prev = &Criteria;
}

void TMatrixPageTest::TearDown()
{
    // Destroyed here, while the Criteria form its Links.Prev points to and the base fixture still
    // stand.
    Page.reset();
    TPageTest::TearDown();
}

void TMatrixPageTest::ShowProblem(const std::string& text)
{
    OpenProblem(text);
    ShowAndActivate(Page.get());
}

void TMatrixPageTest::TypeOnCell(int col, int row, const QString& text)
{
    Page->StGSol->setFocus();
    Page->StGSol->SetCol(col);
    Page->StGSol->SetRow(row);
    TypeText(text);
    PressKey(Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
}

} // namespace vorsinta::testkit
