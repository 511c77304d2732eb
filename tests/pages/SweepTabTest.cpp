// The tab "Чувствительность" of the matrix page: the sweep of the grid's current cell, and the
// charts' texts for a screen reader.
#include "pages/MatrixPageFixture.h"

#include "grid/StGColl.h"
#include "pages/AnalysisTabs.h"
#include "pages/ShareChartView.h"
#include "pages/Sol2010.h"
#include "pages/SweepChartView.h"
#include "pages/SweepPanel.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace vorsinta::testkit {
namespace {

class SweepTabTest : public TMatrixPageTest {
protected:
    void ShowSweepTab(const std::string& problem)
    {
        ShowProblem(problem);
        Page->ButAnalysis->setChecked(true);
        Page->TabsAnalysis->setCurrentWidget(Page->TabsAnalysis->Sweep);
    }

    QString Title() const { return Page->TabsAnalysis->Sweep->Title->text(); }
    QString Verdict() const { return Page->TabsAnalysis->Sweep->Verdict->text(); }
    const std::optional<TSweep>& Sweep() const { return Page->TabsAnalysis->Sweep->Chart->Sweep(); }

    // The point of the cell's centre, in the grid's viewport.
    QPoint CellCentre(int col, int row) const
    {
        return Page->StGSol->viewport()->mapFrom(Page->StGSol,
                                                 Page->StGSol->CellRect(col, row).center());
    }
};

const QString CostImportance =
    "Важность критерия «Стоимость» от 1 до 10, остальные оценки как сейчас";

TEST_F(SweepTabTest, TheTabFollowsTheCurrentCellAndEveryEdit)
{
    ShowSweepTab(WorkedProblemFile);
    Page->StGSol->SetCol(1);
    Page->StGSol->SetRow(1);
    EXPECT_EQ(Title(), CostImportance);
    EXPECT_EQ(Verdict(), "При важности 1–3 лучший выбор — «Домик в деревне», при 4–10 — "
                         "«Квартира в центре».");

    // The keys move the cell: the rank of «Квартира в центре» under «Стоимость», then under
    // «Дорога до работы».
    Page->StGSol->setFocus();
    QTest::keyClick(Page->StGSol, Qt::Key_Right);
    EXPECT_EQ(Title(), "Оценка альтернативы «Квартира в центре» по критерию «Стоимость» от 1 до "
                       "10, остальные оценки как сейчас");
    EXPECT_EQ(Sweep()->Current, 3);
    QTest::keyClick(Page->StGSol, Qt::Key_Down);
    EXPECT_EQ(Sweep()->Cell, (TSweepCell{1, 0}));

    // A click on an importance.
    QTest::mouseClick(Page->StGSol->viewport(), Qt::LeftButton, {}, CellCentre(1, 3));
    EXPECT_EQ(Title(), "Важность критерия «Тишина» от 1 до 10, остальные оценки как сейчас");
    EXPECT_EQ(Sweep()->Current, 4);

    // A committed edit: «Стоимость» of importance 5 moves the current value and the verdict
    // stays that of the sweep over 1..10.
    TypeOnCell(1, 1, QStringLiteral("5"));
    QTRY_COMPARE(Sweep()->Current, 5);
    EXPECT_EQ(Title(), CostImportance);
    EXPECT_EQ(Sweep()->ChangePoints(), std::vector<int32_t>{4});
    // «Квартира в центре» ranked 1 under «Стоимость» leads whatever the importance.
    TypeOnCell(2, 1, QStringLiteral("1"));
    TypeOnCell(1, 1, QStringLiteral("5"));
    QTRY_COMPARE(
        Verdict(),
        QStringLiteral("При любой важности от 1 до 10 лучший выбор — «Квартира в центре»."));
}

TEST_F(SweepTabTest, AMatrixThatCannotBeAnalysedHasNoSweep)
{
    std::string problem = WorkedProblemFile;
    problem.replace(problem.find("Ind_A_0*0=3"), 11, "Ind_A_0*0=12");
    ShowSweepTab(problem);
    EXPECT_EQ(Title(), "Анализ возможен, когда все оценки от 1 до 10.");
    EXPECT_TRUE(Verdict().isEmpty());
    EXPECT_FALSE(Sweep().has_value());
}

// What a screen reader asks the widget's accessible object for.
QString AccessibleText(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text) : QString();
}

TEST_F(SweepTabTest, BothChartsReadAsText)
{
    ShowSweepTab(WorkedProblemFile);
    Page->StGSol->SetCol(1);
    Page->StGSol->SetRow(1);
    TSweepChartView* sweep = Page->TabsAnalysis->Sweep->Chart;
    EXPECT_EQ(AccessibleText(sweep, QAccessible::Name), Verdict());
    const QStringList table = AccessibleText(sweep, QAccessible::Description).split('\n');
    ASSERT_EQ(table.size(), 11);
    EXPECT_EQ(table[0], CostImportance);
    EXPECT_EQ(table[1], "Важность 1 (сейчас): «Квартира в центре» 28,96\u00a0%, «Большая "
                        "квартира» 25,96\u00a0%, «Домик в деревне» 45,08\u00a0%; лучший выбор — "
                        "«Домик в деревне»");
    EXPECT_TRUE(table[10].startsWith("Важность 10: «Квартира в центре» 41,67\u00a0%"));

    Page->TabsAnalysis->setCurrentWidget(Page->TabsAnalysis->Chart);
    TShareChartView* shares = Page->TabsAnalysis->Chart;
    EXPECT_EQ(AccessibleText(shares, QAccessible::Name),
              "Доли альтернатив; первое место — «Домик в деревне»");
    EXPECT_EQ(AccessibleText(shares, QAccessible::Description),
              "«Квартира в центре» — 28,96\u00a0%\n«Большая квартира» — 25,96\u00a0%\n«Домик в "
              "деревне» — 45,08\u00a0%, первое место");
}

} // namespace
} // namespace vorsinta::testkit
