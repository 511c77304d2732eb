/*
 * Drives the matrix page with keys, clicks and resizing, and checks the grid, the result lines,
 * the saved problem file and what a screen reader gets. A typical test shows the page on a problem
 * text, edits cells and reads back cells, lines or file. In the grid, column 0 names the criteria,
 * column 1 holds their importance, the alternatives start at column 2, and row 0 is the header.
 * The file counts from 0 instead, so cell (3, 2) is stored as Ind_A_1*1, criterion before
 * alternative.
 */
#include "pages/MatrixPageFixture.h"

#include "grid/StGColl.h"
#include "pages/Sol2010.h"
#include "platform/BitBtn.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "platform/Locale.h"
#include "storage/ComUnit.h"
#include "storage/SystemCalls.h"
#include "testkit/SystemCallCounter.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <QToolTip>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorsinta::testkit {
namespace {

// A problem of a alternatives ("Альтернатива номер 1" …) and q criteria ("Критерий номер 1" …),
// followed by extra text (an Index section, say).
std::string MatrixProblem(int a, int q, const std::string& extra = "")
{
    // The keys count from 0 and the names from 1, so A_0 is "Альтернатива номер 1". Without an
    // Index section in the extra text the page shows 1 for every rank.
    std::string text = "[Alt]\n";
    for (int i = 0; i < a; ++i) {
        text += "A_" + std::to_string(i) + "=Альтернатива номер " + std::to_string(i + 1) + "\n";
    }
    text += "Count=" + std::to_string(a) + "\n[Qual]\n";
    for (int i = 0; i < q; ++i) {
        text += "Q_" + std::to_string(i) + "=Критерий номер " + std::to_string(i + 1) + "\n";
    }
    text += "Count=" + std::to_string(q) + "\n";
    return text + extra;
}

// "Дом" scores 1/(1*1) + 1/(2*2) = 1.25 and "Сад" 1/(1*2) + 1/(2*1) = 1, so the shares are 1.25 /
// 2.25 = 55.56 % and 44.44 %.
const std::string WorkedExample = "[Alt]\nA_0=Дом\nA_1=Сад\nCount=2\n"
                                  "[Qual]\nQ_0=Площадь\nQ_1=Цена\nCount=2\n"
                                  "[Index]\nInd_Q_0=1\nInd_A_0*0=1\nInd_A_0*1=2\n"
                                  "Ind_Q_1=2\nInd_A_1*0=2\nInd_A_1*1=1\n";

// ResultLines() gives one line for each alternative, then an empty line and the best choice, so
// its size is the number of alternatives plus 2. Cell() gives the text as shown, where a rank has
// four blanks before it.
class Sol2010Test : public TMatrixPageTest {
protected:
    QStringList ResultLines() const { return Page->MemoInfo->toPlainText().split('\n'); }
    QString Cell(int col, int row) const { return Page->StGSol->Cells(col, row); }
};

TEST_F(Sol2010Test, GeometryAndHeaderFollowTheCountsAtEveryShow)
{
    struct Case {
        int alternatives;
        int importanceWidth;
        int alternativeWidth;
    };
    // The columns narrow as alternatives are added, which keeps the matrix within the window's
    // normal 784 pixels: 5 alternatives take 150 + 100 + 5 * 100 = 750, and 9 take 150 + 80 + 9 *
    // 60 = 770.
    const std::vector<Case> cases = {{2, 100, 100}, {5, 100, 100}, {6, 100, 80},
                                     {7, 100, 70},  {8, 100, 60},  {9, 80, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE("alternatives: " + std::to_string(c.alternatives));
        ShowProblem(MatrixProblem(c.alternatives, 3));
        TStGCollect* grid = Page->StGSol;
        EXPECT_EQ(Page->Caption(), "Ворсинта Трамель 2020   |  матрица сравнения");
        ASSERT_EQ(grid->ColCount(), c.alternatives + 2);
        EXPECT_EQ(grid->RowCount(), 4);
        EXPECT_EQ(grid->FixedCols(), 1);
        EXPECT_EQ(grid->FixedRows(), 1);
        EXPECT_EQ(grid->ColWidths(0), 150);
        EXPECT_EQ(grid->ColWidths(1), c.importanceWidth);
        for (int col = 2; col < grid->ColCount(); ++col) {
            EXPECT_EQ(grid->ColWidths(col), c.alternativeWidth) << "column " << col;
        }
        EXPECT_EQ(grid->Cells(0, 0), "Список критериев");
        EXPECT_EQ(grid->Cells(1, 0), "Важность критериев");
        EXPECT_EQ(grid->Cells(c.alternatives + 1, 0),
                  QString("Альтернатива номер %1").arg(c.alternatives));
        EXPECT_EQ(grid->Cells(0, 3), "Критерий номер 3");
        // A width the user dragged does not outlive the show.
        grid->SetColWidths(2, 300);
        Page->Hide();
    }
}

// Names, counts, ranks and the result of a show all come from one read of the problem file.
TEST_F(Sol2010Test, ShowReadsTheProblemFileOnce)
{
    // The problem is opened before the counter exists, so that only the reads of the show itself
    // are counted.
    OpenProblem(MatrixProblem(9, 9, "[Index]\nInd_Q_0=2\nInd_A_8*8=3\n"));
    TSystemCallCounter calls;
    ShowAndActivate(Page.get());
    EXPECT_EQ(TSystemCallCounter::Reads, 1);
    // Column 10, row 9 is the ninth alternative under the ninth criterion, that is Ind_A_8*8: the
    // last cell of the largest matrix is filled by the same single read.
    EXPECT_EQ(Cell(10, 9), "    3");
    EXPECT_EQ(Cell(1, 1), "    2");
    EXPECT_EQ(Page->StGSol->Cells(10, 0), "Альтернатива номер 9");
}

// The page holds the names it read at its show: the result lines of an edit need no file.
TEST_F(Sol2010Test, AnEditReadsAndWritesNoFile)
{
    ShowProblem(MatrixProblem(3, 3));
    // Created after the show, whose read of the file must not count against the edits.
    TSystemCallCounter calls;
    TypeOnCell(2, 1, "2");
    TypeOnCell(1, 2, "3");
    EXPECT_EQ(TSystemCallCounter::Reads, 0);
    EXPECT_EQ(TSystemCallCounter::Renames, 0);
    // The first alternative now scores 1/2 + 1/3 + 1 = 1.83, the other two 1 + 1/3 + 1 = 2.33
    // each. Of the two that tie, the line names the one that comes first.
    EXPECT_EQ(ResultLines().back(), "Лучший выбор : Альтернатива номер 2");
}

TEST_F(Sol2010Test, GridTakesTheChangeWhenTheWindowIsResized)
{
    ShowProblem(MatrixProblem(3, 2));
    EXPECT_FALSE(Page->IsFixedSize());
    EXPECT_FALSE(Page->ButNext->isVisible());
    EXPECT_EQ(Page->size(), QSize(784, 562));
    // The heights fill the window: 294 for the grid, 218 for Panel1 and 50 for PMove make 562.
    // When the window grows by 120, the grid takes all of it and the two panels keep their size.
    EXPECT_EQ(Page->StGSol->height(), 294);
    EXPECT_EQ(Page->Memo1->width(), 487);
    EXPECT_EQ(Page->MemoInfo->width(), 295);
    Page->resize(Page->width() + 100, Page->height() + 120);
    QApplication::processEvents();
    EXPECT_EQ(Page->StGSol->height(), 294 + 120);
    EXPECT_EQ(Page->Panel1->height(), 218);
    EXPECT_EQ(Page->PMove->height(), 50);
    // With the help text showing, the extra width goes to the result memo alone.
    EXPECT_EQ(Page->Memo1->width(), 487);
    EXPECT_EQ(Page->MemoInfo->width(), 295 + 100);
    EXPECT_EQ(Page->ButPrev->geometry(), QRect(48, 8, 100, 25));

    const QStringList help = Page->Memo1->toPlainText().split('\n');
    ASSERT_EQ(help.size(), 7);
    EXPECT_EQ(help[0], "В верхней части окна расположена матрица сравнения.");
    // The help lines are compared with their trailing blanks, so trimming them would fail here.
    EXPECT_TRUE(help[3].endsWith("соответствующему ")) << help[3].toStdString();
    EXPECT_TRUE(help[4].endsWith(", а ")) << help[4].toStdString();
    EXPECT_EQ(help[6], "Результат Вашего выбора отображается в правом нижнем углу окна.");
}

TEST_F(Sol2010Test, NewProblemShowsRankOneAndEqualShares)
{
    ShowProblem(MatrixProblem(3, 2));
    for (int row = 1; row <= 2; ++row) {
        for (int col = 1; col <= 4; ++col) {
            EXPECT_EQ(Cell(col, row), "    1") << col << "," << row;
        }
    }
    EXPECT_EQ(Cell(0, 1), "Критерий номер 1");
    // All ranks are 1, so each alternative has a third of the total. With everything equal the
    // first alternative is named as the best.
    EXPECT_EQ(ResultLines(),
              QStringList({"Альтернатива номер 1      33,33%", "Альтернатива номер 2      33,33%",
                           "Альтернатива номер 3      33,33%", "",
                           "Лучший выбор : Альтернатива номер 1"}));
}

TEST_F(Sol2010Test, WorkedExampleInCommaAndFullStopLocales)
{
    ShowProblem(WorkedExample);
    EXPECT_EQ(ResultLines(),
              QStringList({"Дом      55,56%", "Сад      44,44%", "", "Лучший выбор : Дом"}));
    Page->Hide();
    // The separator is changed while the page is hidden, and the next show must write the result
    // with it. The shares hold the only commas in the expected lines, so replacing every comma is
    // enough.
    SetDecimalSeparator(QChar('.'));
    Page->Show();
    EXPECT_EQ(ResultLines(),
              QStringList({"Дом      55,56%", "Сад      44,44%", "", "Лучший выбор : Дом"})
                  .replaceInStrings(",", "."));
}

TEST_F(Sol2010Test, TypedRankIsTakenOrRefused)
{
    struct Case {
        QString typed;
        bool afterF2; // F2 opens the editor on "    4" and the text replaces it
        QString shown;
    };
    // The cell starts at 4, so "    4" in the last column means refused. Whole numbers from 1 to
    // 10 are taken; blanks may come before the number but not after it, and "xA" is read as
    // hexadecimal 10. The empty text needs F2, because with nothing typed no editor would open.
    const std::vector<Case> cases = {
        {"1", false, "    1"},   {"10", false, "    10"}, {"0", false, "    4"},
        {"11", false, "    4"},  {"-1", false, "    4"},  {"abc", false, "    4"},
        {"7.5", false, "    4"}, {"5 ", false, "    4"},  {"  5", false, "    5"},
        {"xA", false, "    10"}, {"+5", true, "    5"},   {"", true, "    4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ShowProblem(MatrixProblem(2, 2, "[Index]\nInd_Q_1=4\n"));
        Page->StGSol->setFocus();
        Page->StGSol->SetCol(1);
        Page->StGSol->SetRow(2);
        if (c.afterF2) {
            PressKey(Qt::Key_F2);
            // The editor opens with the whole cell text, four blanks and the digit, so five
            // Backspaces empty it.
            for (int i = 0; i < 5; ++i) {
                PressKey(Qt::Key_Backspace);
            }
        }
        TypeText(c.typed);
        PressKey(Qt::Key_Return);
        EXPECT_EQ(Cell(1, 2), c.shown);
        // The keyboard must come back to the grid after a refused text as well as after a taken
        // one.
        EXPECT_EQ(QApplication::focusWidget(), Page->StGSol);
        Page->Hide();
    }
}

TEST_F(Sol2010Test, EditedRankAfterF2AndTheResultFollowsEveryEdit)
{
    ShowProblem(MatrixProblem(2, 2, "[Index]\nInd_A_0*0=7\n"));
    Page->StGSol->setFocus();
    Page->StGSol->SetCol(2);
    Page->StGSol->SetRow(1);
    PressKey(Qt::Key_F2);
    // One Backspace removes only the 7 and leaves the four blanks, so the text committed is "
    // 3", which is taken like a plain 3.
    PressKey(Qt::Key_Backspace);
    TypeText("3");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Cell(2, 1), "    3");

    // Alternative 1 ranked 10 under the first criterion: 0.1 + 1 against 1 + 1.
    TypeOnCell(2, 1, "10");
    EXPECT_EQ(ResultLines(),
              QStringList({"Альтернатива номер 1      35,48%", "Альтернатива номер 2      64,52%",
                           "", "Лучший выбор : Альтернатива номер 2"}));
    // 11 is out of range: the cell goes back to 10, and the result keeps the share 1.1 / 3.1 =
    // 35.48 % computed for it.
    TypeOnCell(2, 1, "11");
    EXPECT_EQ(Cell(2, 1), "    10");
    EXPECT_EQ(ResultLines()[0], "Альтернатива номер 1      35,48%");
}

// Records the regions painted on some widgets while it lives.
class TPaintRecorder : public QObject {
public:
    // Painted runs parallel to the widgets given, one region for each at the same index. The
    // filter sits on the application and so sees the events of every widget; it has to go when the
    // recorder does.
    explicit TPaintRecorder(std::vector<QWidget*> widgets) : FWidgets(std::move(widgets))
    {
        Painted.resize(FWidgets.size());
        qApp->installEventFilter(this);
    }
    ~TPaintRecorder() override { qApp->removeEventFilter(this); }

    std::vector<QRegion> Painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        for (std::size_t i = 0; i < FWidgets.size(); ++i) {
            if (watched == FWidgets[i]) {
                // Regions are united, so an empty one at the end means that the widget was not
                // painted once in the recorder's lifetime.
                Painted[i] += static_cast<QPaintEvent*>(event)->region();
            }
        }
        // False lets the event go on to its widget; true would swallow the paint that is being
        // observed.
        return false;
    }

private:
    std::vector<QWidget*> FWidgets;
};

// A committed rank repaints the result and not the headers of the matrix. (The cells are
// painted again as the focus comes back to the grid, as Qt's item views do.)
TEST_F(Sol2010Test, ACommittedRankRepaintsTheResultAndNotTheHeaders)
{
    ShowProblem(MatrixProblem(9, 9));
    TStGCollect* grid = Page->StGSol;
    grid->setFocus();
    grid->SetCol(4);
    grid->SetRow(3);
    PressKey(Qt::Key_F2);
    ASSERT_NE(grid->Editor(), nullptr);
    PressKey(Qt::Key_Backspace);
    TypeText("7");
    // The paints caused by opening the editor and typing are worked off before the recorder
    // starts, otherwise they would be taken for those of the commit.
    QApplication::processEvents();
    QWidget* header = grid->findChildren<QHeaderView*>().at(0)->viewport();
    QWidget* side = grid->findChildren<QHeaderView*>().at(1)->viewport();
    // The order fixes the indices used below: 0 the cells, 1 the column header, 2 the row header,
    // 3 the result.
    TPaintRecorder recorder({grid->viewport(), header, side, Page->MemoInfo->viewport()});
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.Painted[3].isEmpty(); }, WaitLimitMs))
        << "the result is painted";
    // The result may be painted first; any header paint still waiting must arrive before the
    // headers are found untouched.
    QApplication::processEvents();
    EXPECT_EQ(Cell(4, 3), "    7");
    EXPECT_TRUE(recorder.Painted[1].isEmpty()) << "the column header is painted again";
    EXPECT_TRUE(recorder.Painted[2].isEmpty()) << "the row header is painted again";
}

TEST_F(Sol2010Test, BackSavesTheRanksByPositionAndShowsTheCriteriaPage)
{
    // Both ranks lie outside a matrix of 2 by 2: a fourth alternative and a sixth criterion.
    // Saving must leave such keys as they are and add those of the shown cells after them.
    ShowProblem(MatrixProblem(2, 2, "[Index]\nInd_A_0*3=7\nInd_Q_5=2\n"));
    TypeOnCell(1, 1, "2");
    TypeOnCell(3, 2, "9");
    QTest::mouseClick(Page->ButPrev, Qt::LeftButton);
    EXPECT_FALSE(Page->isVisible());
    EXPECT_TRUE(Criteria.isVisible());
    EXPECT_TRUE(Answers.Asked().empty());
    // Every cell of the matrix is written, also the unedited ones as 1. The edits of cells (1, 1)
    // and (3, 2) come out as Ind_Q_0=2 and Ind_A_1*1=9.
    EXPECT_EQ(ProblemText(), MatrixProblem(2, 2,
                                           "[Index]\nInd_A_0*3=7\nInd_Q_5=2\n"
                                           "Ind_Q_0=2\nInd_A_0*0=1\nInd_A_0*1=1\n"
                                           "Ind_Q_1=1\nInd_A_1*0=1\nInd_A_1*1=9\n"));
    EXPECT_TRUE(CRLF());

    Criteria.Hide();
    Page->Show();
    EXPECT_EQ(Cell(1, 1), "    2");
    EXPECT_EQ(Cell(3, 2), "    9");
}

TEST_F(Sol2010Test, ClosingSavesTheRanksWhateverTheAnswer)
{
    ShowProblem(MatrixProblem(2, 2));
    TypeOnCell(2, 2, "5");
    // With No the page stays open, yet the rank must already be in the file: saving does not
    // depend on the answer.
    Answers.Queue(TMsgAnswer::No);
    Page->close();
    ASSERT_EQ(Answers.Asked().size(), 1u);
    EXPECT_EQ(Answers.Asked()[0].Text, "Закончить работу с программой \"Ворсинта\" ?");
    EXPECT_EQ(Answers.Asked()[0].Caption, "Вопрос");
    EXPECT_EQ(Answers.Asked()[0].Icon, TMsgIcon::Question);
    EXPECT_EQ(Answers.Asked()[0].Buttons, TMsgButtons::YesNo);
    EXPECT_EQ(Answers.Asked()[0].DefaultButton, TMsgAnswer::No);
    EXPECT_TRUE(Page->isVisible());
    EXPECT_NE(ProblemText().find("Ind_A_1*0=5\n"), std::string::npos);
}

// A rank typed without Enter is taken before anything leaves the page: a key on a button or the
// close box moves no focus out of the editor, as a click does.
TEST_F(Sol2010Test, ARankTypedWithoutEnterIsSavedWhenThePageIsLeft)
{
    struct TLeave {
        const char* Name;
        std::function<void()> Leave;
    };
    const TLeave leaves[] = {
        {"close-answered-yes",
         [this] {
             Answers.Queue(TMsgAnswer::Yes);
             Page->close();
         }},
        {"back", [this] { Page->ButPrev->click(); }},
    };
    for (const TLeave& leave : leaves) {
        SCOPED_TRACE(leave.Name);
        ShowProblem(MatrixProblem(2, 2));
        Page->StGSol->SetCol(2);
        Page->StGSol->SetRow(2);
        TypeText("5");
        // The editor must still be open at this point, or the rank would have been committed by
        // other means and leaving the page would show nothing.
        ASSERT_NE(Page->StGSol->Editor(), nullptr);
        leave.Leave();
        EXPECT_FALSE(Page->isVisible());
        EXPECT_NE(ProblemText().find("Ind_A_1*0=5\n"), std::string::npos) << ProblemText();
        Criteria.Hide();
    }
}

// The file is replaced in one step, so a failed replacement leaves it exactly as it was.
TEST_F(Sol2010Test, FailedWriteKeepsThePageTheRanksAndTheFile)
{
    ShowProblem(MatrixProblem(2, 2, "[Index]\nInd_Q_0=3\n"));
    TypeOnCell(1, 1, "6");
    const std::string before = ReadBytes(ProblemPath());
    // The table of system calls is shared by the whole program, so it is copied here and put back
    // before the checks. No ASSERT stands in between that could skip the restoring.
    const TSystemCalls saved = SystemCalls();
    SystemCalls().Rename = [](const char*, const char*) {
        errno = EIO;
        return -1;
    };
    // Both ways out are tried while the replacement fails. Each reports its own error and stops
    // there, so closing does not get as far as its question.
    QTest::mouseClick(Page->ButPrev, Qt::LeftButton);
    Page->close();
    SystemCalls() = saved;

    ASSERT_EQ(Answers.Asked().size(), 2u) << "one error box each, and no exit question";
    for (const TMessageRequest& box : Answers.Asked()) {
        EXPECT_TRUE(box.Text.startsWith("Unable to write to")) << box.Text.toStdString();
        EXPECT_EQ(box.Icon, TMsgIcon::Error);
    }
    EXPECT_TRUE(Page->isVisible());
    EXPECT_FALSE(Criteria.isVisible());
    EXPECT_EQ(Cell(1, 1), "    6");
    EXPECT_EQ(ReadBytes(ProblemPath()), before);

    // With the real call back, the same click saves the 6 that the page kept in memory through
    // both failures.
    QTest::mouseClick(Page->ButPrev, Qt::LeftButton);
    EXPECT_NE(ProblemText().find("Ind_Q_0=6\n"), std::string::npos);
}

TEST_F(Sol2010Test, ColoursOfTheRenderedMatrix)
{
    ShowProblem(MatrixProblem(3, 3));
    TStGCollect* grid = Page->StGSol;
    grid->SetCol(4);
    grid->SetRow(3); // the current cell is drawn as selected, away from the cells looked at
    const QImage image = grid->grab().toImage();
    auto colourAt = [&](int col, int row) {
        const QRect cell = grid->CellRect(col, row);
        // Reads two pixels inside the lower right corner of the cell, clear of its border lines.
        return QColorToColor(image.pixelColor(cell.right() - 2, cell.bottom() - 2));
    };
    EXPECT_EQ(colourAt(1, 1), clLime);
    EXPECT_EQ(colourAt(1, 2), clLime);
    EXPECT_EQ(colourAt(2, 1), clAqua);
    EXPECT_EQ(colourAt(4, 2), clAqua);
    EXPECT_EQ(colourAt(0, 1), clYellow);
    EXPECT_EQ(colourAt(2, 0), clYellow);
    EXPECT_NE(colourAt(4, 3), clAqua);
}

// Ranks are typed straight away at every visit, also after going back and coming again.
TEST_F(Sol2010Test, TheGridHasTheFocusAtEveryShowOnTheCellLeftCurrent)
{
    ShowProblem(MatrixProblem(3, 3));
    EXPECT_EQ(QApplication::focusWidget(), Page->StGSol);
    EXPECT_EQ(Page->StGSol->Col(), 1) << "the first rank cell";
    EXPECT_EQ(Page->StGSol->Row(), 1);

    Page->StGSol->SetCol(3);
    Page->StGSol->SetRow(2);
    // A mouse click really moves the focus to the button, so the focus found on the grid after the
    // next show was set by that show.
    QTest::mouseClick(Page->ButPrev, Qt::LeftButton); // the button takes the focus
    ASSERT_TRUE(Criteria.isVisible());
    Criteria.Hide();
    ShowAndActivate(Page.get());
    EXPECT_EQ(QApplication::focusWidget(), Page->StGSol);
    EXPECT_EQ(Page->StGSol->Col(), 3);
    EXPECT_EQ(Page->StGSol->Row(), 2);
    // Typed with no click or focus call before it: the digit lands in cell (3, 2) only if the show
    // gave the grid the keyboard and kept its current cell.
    TypeText("4");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Cell(3, 2), "    4");
    EXPECT_TRUE(Page->isVisible()) << "Enter ends the edit and stays on the page";
}

// A button shows that it has the focus however it got it, not only after Tab.
TEST_F(Sol2010Test, TheBackButtonShowsAFocusFrameWhenItHasTheFocus)
{
    ShowProblem(MatrixProblem(2, 2));
    const QImage unfocused = Page->ButPrev->grab().toImage();
    Page->ButPrev->setFocus(Qt::MouseFocusReason);
    // If the button had refused the focus, comparing the two images would say nothing about the
    // frame.
    ASSERT_TRUE(Page->ButPrev->hasFocus());
    EXPECT_NE(Page->ButPrev->grab().toImage(), unfocused);
}

// The column widths stay; a text that does not fit ends in "…" and its cell's tooltip is the
// whole text, in the header and in the names' column alike.
TEST_F(Sol2010Test, TextsThatDoNotFitAreCutWithAnEllipsisAndShownWholeAsTooltips)
{
    // Nine alternatives give the narrowest columns, 80 for the importance and 60 for an
    // alternative, so their headers are cut. The names' column is 150 wide, and only the long name
    // put in for the second criterion overflows it.
    std::string problem = MatrixProblem(9, 2);
    const std::string secondCriterion = "Критерий номер 2";
    problem.replace(problem.find(secondCriterion), secondCriterion.size(),
                    "Транспортная доступность района");
    ShowProblem(problem);
    TStGCollect* grid = Page->StGSol;
    struct Case {
        int col;
        int row;
        bool cut;
    };
    for (const Case& c : {Case{1, 0, true}, Case{2, 0, true}, Case{10, 0, true}, Case{0, 2, true},
                          Case{0, 0, false}, Case{0, 1, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(grid->Cells(c.col, c.row).toStdString());
        const QString whole = grid->Cells(c.col, c.row);
        const QString drawn = grid->DrawnText(c.col, c.row);
        if (c.cut) {
            EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
            // Without its last character, the ellipsis, the drawn text must be a plain beginning
            // of the whole one.
            EXPECT_TRUE(whole.startsWith(drawn.chopped(1)));
            EXPECT_LE(grid->fontMetrics().horizontalAdvance(drawn), grid->ColWidths(c.col) - 2);
            EXPECT_EQ(grid->CellHint(c.col, c.row), whole);
        } else {
            EXPECT_EQ(drawn, whole);
            EXPECT_EQ(grid->CellHint(c.col, c.row), QString());
        }
    }
    EXPECT_EQ(grid->ColWidths(1), 80);
    EXPECT_EQ(grid->ColWidths(2), 60);

    // The tooltips come up where the mouse rests: on a header cell and on a name.
    const auto tooltipAt = [grid](QWidget* area, int col, int row) {
        // A tooltip left from the call before would be read as the answer to this one. Hiding may
        // take a moment, hence the wait.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, WaitLimitMs));
        // CellRect is in the grid's coordinates, while the event goes to a header's viewport and
        // needs the position in that.
        const QPoint inArea = area->mapFrom(grid, grid->CellRect(col, row).center());
        QHelpEvent event(QEvent::ToolTip, inArea, area->mapToGlobal(inArea));
        QApplication::sendEvent(area, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(grid->horizontalHeader()->viewport(), 1, 0), "Важность критериев");
    EXPECT_EQ(tooltipAt(grid->verticalHeader()->viewport(), 0, 2),
              "Транспортная доступность района");
    EXPECT_EQ(tooltipAt(grid->verticalHeader()->viewport(), 0, 1), QString()) << "it fits";
}

TEST_F(Sol2010Test, AScreenReaderHearsTheMatrixItsCornerAndTheCurrentCell)
{
    ShowProblem(WorkedExample);
    TStGCollect* grid = Page->StGSol;
    EXPECT_EQ(AccessibleName(grid), "Матрица сравнения");
    EXPECT_EQ(AccessibleText(grid, QAccessible::Description), "Список критериев");
    EXPECT_EQ(AccessibleName(Page->Memo1), "Справка");
    EXPECT_EQ(AccessibleName(Page->MemoInfo), "Результат выбора");
    EXPECT_EQ(AccessibleText(Page->ButPrev, QAccessible::Description),
              "Вернуться к предыдущему шагу");

    grid->SetCol(2);
    grid->SetRow(2);
    // The accessible table leaves out the fixed row and column and takes the row first: grid cell
    // (2, 2) is cellAt(1, 1), and column 1 is "Дом" because column 0 is the importance.
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    ASSERT_NE(table, nullptr);
    // The table's cells are the data cells; their headers are the fixed row and column.
    QAccessibleInterface* current = table->cellAt(1, 1);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(QAccessible::Name), Cell(2, 2));
    EXPECT_TRUE(current->state().selected);
    EXPECT_TRUE(current->state().focused);
    EXPECT_FALSE(table->cellAt(0, 1)->state().selected);
    EXPECT_FALSE(table->cellAt(1, 0)->state().selected);
    EXPECT_EQ(table->selectedCellCount(), 1);
    EXPECT_EQ(table->columnDescription(1), "Дом");
    EXPECT_EQ(table->rowDescription(1), "Цена");
    // The header of the second row: the table's children run row by row, headers included.
    QAccessibleInterface* rowHeader =
        QAccessible::queryAccessibleInterface(grid)->child(2 * grid->ColCount());
    ASSERT_NE(rowHeader, nullptr);
    EXPECT_EQ(rowHeader->role(), QAccessible::RowHeader);
    EXPECT_EQ(rowHeader->text(QAccessible::Name), "Цена");
    EXPECT_EQ(rowHeader->text(QAccessible::Description), "Список критериев");

    TypeText("3");
    ASSERT_NE(grid->Editor(), nullptr);
    EXPECT_EQ(AccessibleName(grid->Editor()), "Дом, Цена");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(grid->Editor(), nullptr);
}

// Counts and ranks written by other means: the matrix stays within 1..9 and the result finite.
TEST_F(Sol2010Test, HostileCountsAndRanksGiveASoundMatrix)
{
    struct Case {
        const char* file;
        int alternatives;
        int criteria;
    };
    // Counts are brought into 1 to 9: 0, -5 and "abc" become 1, while 12 and 2147483647 become 9.
    // The files with odd ranks keep their 3 by 3 matrix.
    const std::vector<Case> cases = {
        {"counts-0.vrz", 1, 1},          {"counts-1.vrz", 1, 1},       {"counts-12.vrz", 9, 9},
        {"counts-2147483647.vrz", 9, 9}, {"counts-minus-5.vrz", 1, 1}, {"counts-abc.vrz", 1, 1},
        {"ranks-0.vrz", 3, 3},           {"ranks-minus-3.vrz", 3, 3},  {"ranks-11.vrz", 3, 3},
        {"ranks-2147483647.vrz", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CurrentProblemPath = DataFolder / c.file;
        // The file is copied as it is, not built from a text, and into the data folder, because
        // going back saves over it.
        std::filesystem::copy_file(std::filesystem::path(VORSINTA_TEST_DATA) / "hostile" / c.file,
                                   CurrentProblemPath);
        OpenCurrentProblem();
        ShowAndActivate(Page.get());
        EXPECT_EQ(Page->StGSol->ColCount(), c.alternatives + 2);
        EXPECT_EQ(Page->StGSol->RowCount(), c.criteria + 1);
        const QStringList lines = ResultLines();
        EXPECT_EQ(lines.size(), c.alternatives + 2);
        for (const QString& line : lines) {
            // A rank of 0 used as a divisor would show up as "inf", and shares taken from it as
            // "nan".
            EXPECT_FALSE(line.contains("nan", Qt::CaseInsensitive)) << line.toStdString();
            EXPECT_FALSE(line.contains("inf", Qt::CaseInsensitive)) << line.toStdString();
        }
        // The matrix must also be usable afterwards: a rank can be typed and going back saves it
        // without an error box, as the last check confirms for all the files together.
        TypeOnCell(1, 1, "2");
        EXPECT_EQ(Cell(1, 1), "    2");
        QTest::mouseClick(Page->ButPrev, Qt::LeftButton);
        EXPECT_TRUE(Criteria.isVisible());
        Criteria.Hide();
    }
    EXPECT_TRUE(Answers.Asked().empty());
}

} // namespace
} // namespace vorsinta::testkit
