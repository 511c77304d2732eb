/*
 * Drives a real, shown grid through its public calls and through synthetic key, mouse and tooltip
 * events, then checks its state, its geometry and the pixels it paints. Cells are numbered with
 * the fixed ones included: column 0 and row 0 are fixed, and data starts at (1, 1). The fixture
 * lays out a new grid for each case, and the recording subclass shows which keys reach the hooks.
 * CellRect speaks in the grid widget's coordinates, so points are mapped to the viewport or a
 * header before a mouse event is sent there. Painting is read from grabbed images, and only after
 * the window has been exposed.
 */
#include "platform/StringGrid.h"

#include "platform/Errors.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace vorsinta {
namespace {

// A grid that records the keys its hooks see and can swallow the Down arrow.
class TRecordingGrid : public TStringGrid {
public:
    // Key codes in the order of arrival, including those swallowed afterwards.
    std::vector<int> KeysDown;
    QString CharactersTyped;
    bool SwallowDown = false;

    using TStringGrid::CellRect;

protected:
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override
    {
        // The key is recorded before it may be zeroed, so a swallowed key still shows up in the
        // list.
        KeysDown.push_back(Key);
        if (SwallowDown && Key == Qt::Key_Down) {
            // Key is a reference, so the zero reaches the base call below and the caller as well;
            // that is how a hook keeps a key from moving the current cell.
            Key = 0;
        }
        TStringGrid::KeyDown(Key, Shift);
    }

    // The base is not called: typed characters are only collected.
    void KeyPress(QChar& Key) override { CharactersTyped += Key; }
};

// A list grid as the pages lay it out: a number column, a name column, rows of 15 pixels.
class StringGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sizes matter to the cases. The columns take 25 + 120 + 80 = 225 of 300 pixels and
        // leave room at the right, while 40 rows of 15 pixels far exceed the height of 200, so the
        // grid has to scroll.
        Grid.resize(300, 200);
        Grid.SetColCount(3);
        Grid.SetRowCount(40);
        Grid.SetColWidths(0, 25);
        Grid.SetColWidths(1, 120);
        Grid.SetColWidths(2, 80);
        Grid.SetDefaultRowHeight(15);
        Grid.show();
        Grid.setFocus();
        // Focus, mouse events and grabs from the screen need a window that is really up; a fatal
        // failure here keeps the case's body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid, testkit::WaitLimitMs));
    }

    // The point is in the grid widget's coordinates; map it before sending it to a child widget.
    QPoint CentreOf(int ACol, int ARow) const { return Grid.CellRect(ACol, ARow).center(); }

    // The grid's data cells receive mouse events through the viewport.
    QPoint InViewport(const QPoint& gridPoint) const
    {
        return Grid.viewport()->mapFrom(&Grid, gridPoint);
    }

    TRecordingGrid Grid;
};

TEST_F(StringGridTest, CellsOutsideTheGridRaiseTheGridIndexError)
{
    // With 3 columns and 40 rows the valid indexes are 0 to 2 and 0 to 39; each pair is one step
    // past a different edge.
    const std::vector<std::pair<int, int>> outside = {{-1, 1}, {3, 1}, {1, -1}, {1, 40}};
    for (const auto& [col, row] : outside) {
        SCOPED_TRACE(testing::Message() << col << "," << row);
        // The message is checked as well as the type, which EXPECT_THROW alone would not do.
        try {
            Grid.SetCells(col, row, "x");
            FAIL() << "no error";
        } catch (const EInvalidGridOperation& error) {
            EXPECT_STREQ(error.what(), "Grid index out of range");
        }
        EXPECT_THROW(Grid.Cells(col, row), EInvalidGridOperation);
    }
    EXPECT_THROW(Grid.SetRow(0), EInvalidGridOperation); // a fixed row never becomes current
    EXPECT_THROW(Grid.SetCol(0), EInvalidGridOperation);
    // The refused moves have left the current row where it started, at the first data row.
    EXPECT_EQ(Grid.Row(), 1);
}

TEST_F(StringGridTest, TextStoreHoldsFixedAndDataCells)
{
    Grid.SetCells(0, 0, "угол");
    Grid.SetCells(1, 0, "Задачи");
    Grid.SetCells(0, 5, "  5");
    Grid.SetCells(2, 39, "последняя");
    EXPECT_EQ(Grid.Cells(0, 0), "угол");
    EXPECT_EQ(Grid.Cells(1, 0), "Задачи");
    EXPECT_EQ(Grid.Cells(0, 5), "  5");
    EXPECT_EQ(Grid.Cells(2, 39), "последняя");
    // A cell that was never written reads as an empty text and raises no error.
    EXPECT_EQ(Grid.Cells(1, 1), "");
    // Columns and rows that go and come back start empty; the others keep their texts.
    Grid.SetColCount(2);
    // Dropping to 2 columns discards column 2 with its text at (2, 39); the column that returns
    // under the same number is a new one.
    Grid.SetColCount(3);
    EXPECT_EQ(Grid.Cells(2, 39), "");
    EXPECT_EQ(Grid.Cells(1, 0), "Задачи");
}

TEST_F(StringGridTest, CellRectanglesLieSideBySideWithOneLineBetween)
{
    // QRect::right() is the last pixel inside, left + width - 1. A cell 25 wide from x = 0 ends at
    // 24, the grid line takes 25 and the next cell starts at 26, hence the + 2 in the comparisons
    // below.
    const QRect fixed = Grid.CellRect(0, 1);
    const QRect name = Grid.CellRect(1, 1);
    const QRect header = Grid.CellRect(1, 0);
    EXPECT_EQ(fixed.width(), 25);
    EXPECT_EQ(name.width(), 120);
    EXPECT_EQ(name.height(), 15);
    EXPECT_EQ(name.left(), fixed.right() + 2);
    EXPECT_EQ(name.top(), header.bottom() + 2);
    EXPECT_EQ(Grid.CellRect(1, 2).top(), name.bottom() + 2);
    EXPECT_EQ(Grid.CellRect(2, 1).left(), name.right() + 2);
    // The corner shares its left edge with the number column and its top edge with the heading
    // row.
    EXPECT_EQ(Grid.CellRect(0, 0).topLeft(), QPoint(fixed.left(), header.top()));
}

TEST_F(StringGridTest, DefaultColumnWidthDropsEarlierWidthsAndReachesNewColumns)
{
    // The fixture has set 25, 120 and 80 one by one; the default must replace all three and also
    // apply to columns 3 and 4, which do not exist yet.
    Grid.SetDefaultColWidth(100);
    Grid.SetColCount(5);
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(Grid.ColWidths(col), 100) << col;
    }
}

TEST_F(StringGridTest, ShrinkingBelowTheCurrentRowMakesTheNewLastRowCurrent)
{
    Grid.SetCol(2);
    Grid.SetRow(30);
    // Ten rows are numbered 0 to 9, so the current row 30 falls back to 9, while the column is
    // kept.
    Grid.SetRowCount(10);
    EXPECT_EQ(Grid.Row(), 9);
    EXPECT_EQ(Grid.Col(), 2);
    Grid.SetRowCount(40);
    // Growing again does not bring row 30 back: the grid does not remember the earlier position.
    EXPECT_EQ(Grid.Row(), 9);
}

TEST_F(StringGridTest, KeysMoveTheCurrentCellAsOnADesktopGrid)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int col, row; // where the current cell ends, starting from (1, 5)
    };
    const int page = Grid.VisibleRowCount();
    // With very few visible rows the Page Down check below would say next to nothing.
    ASSERT_GT(page, 3);
    const std::vector<Case> cases = {
        {"down", Qt::Key_Down, Qt::NoModifier, 1, 6},
        {"up", Qt::Key_Up, Qt::NoModifier, 1, 4},
        {"right", Qt::Key_Right, Qt::NoModifier, 2, 5},
        {"left-stops-at-the-fixed-column", Qt::Key_Left, Qt::NoModifier, 1, 5},
        {"end-last-column", Qt::Key_End, Qt::NoModifier, 2, 5},
        {"home-first-column", Qt::Key_Home, Qt::NoModifier, 1, 5},
        {"ctrl-end-last-row", Qt::Key_End, Qt::ControlModifier, 2, 39},
        {"ctrl-home-first-row", Qt::Key_Home, Qt::ControlModifier, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from (1, 5), so the result of one key does not carry over to the
        // next.
        Grid.SetCol(1);
        Grid.SetRow(5);
        QTest::keyClick(&Grid, c.key, c.modifiers);
        EXPECT_EQ(Grid.Col(), c.col);
        EXPECT_EQ(Grid.Row(), c.row);
    }
    Grid.SetRow(1);
    QTest::keyClick(&Grid, Qt::Key_PageDown);
    // The exact step is left open; more than half a page is required. With 10 visible rows, the
    // current row has to pass row 6.
    EXPECT_GT(Grid.Row(), 1 + page / 2);
    // The new current row must not lie above the first visible one, so the view has followed the
    // move.
    EXPECT_GE(Grid.CellRect(1, Grid.Row()).top(), Grid.CellRect(1, Grid.TopRow()).top());
}

TEST_F(StringGridTest, KeyDownSeesEveryKeyFirstAndMayKeepItFromTheGrid)
{
    Grid.SetRow(5);
    Grid.SwallowDown = true;
    QTest::keyClick(&Grid, Qt::Key_Down);
    // Down was zeroed in the hook, so the row stays; Up, which the hook lets through, still moves
    // it.
    EXPECT_EQ(Grid.Row(), 5);
    QTest::keyClick(&Grid, Qt::Key_Up);
    EXPECT_EQ(Grid.Row(), 4);
    QTest::keyClick(&Grid, 'A');
    // keyClick with a character takes Latin ones only, so the Cyrillic letter is sent as a key
    // event that carries its own text.
    QTest::sendKeyEvent(QTest::Click, &Grid, Qt::Key(u'Я'), QStringLiteral("я"), Qt::NoModifier);
    // The two arrows came before these keys and are not in the string: KeyPress gets characters,
    // not navigation keys.
    EXPECT_EQ(Grid.CharactersTyped, QStringLiteral("Aя"));
    const std::vector<int> seen = {Qt::Key_Down, Qt::Key_Up, Qt::Key_A};
    ASSERT_GE(Grid.KeysDown.size(), 3U);
    // Only the first three codes are compared; the code reported for the Cyrillic key is left
    // open.
    EXPECT_EQ(std::vector<int>(Grid.KeysDown.begin(), Grid.KeysDown.begin() + 3), seen);
}

TEST_F(StringGridTest, MovingTheCurrentRowScrollsItIntoView)
{
    Grid.SetRow(35);
    EXPECT_GT(Grid.TopRow(), 1);
    EXPECT_LE(Grid.TopRow(), 35);
    // The last visible row is TopRow + VisibleRowCount - 1. For row 35 to be in view it must be at
    // least 35, so the sum must be at least 36.
    EXPECT_GE(Grid.TopRow() + Grid.VisibleRowCount(), 36);
    Grid.SetRow(1);
    // Going back to the first data row scrolls all the way up, right under the fixed row.
    EXPECT_EQ(Grid.TopRow(), 1);
}

TEST_F(StringGridTest, AClickMakesADataCellCurrentAndAFixedCellDoesNot)
{
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, InViewport(CentreOf(2, 3)));
    EXPECT_EQ(Grid.Col(), 2);
    EXPECT_EQ(Grid.Row(), 3);
    // The number column is a header widget of its own, so the click goes to that header's
    // viewport, with the point mapped into its coordinates.
    QHeaderView* numbers = Grid.verticalHeader();
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
                      numbers->viewport()->mapFrom(&Grid, CentreOf(0, 6)));
    // Still the row of the first click: the fixed cell in row 6 did not take over.
    EXPECT_EQ(Grid.Row(), 3);
}

TEST_F(StringGridTest, ColumnBordersAreDraggedOnlyWhereAllowed)
{
    QHeaderView* header = Grid.horizontalHeader();
    const auto dragBorderOfColumn1 = [&] {
        // The grabbed point is the line pixel just past column 1, at the height of the heading. It
        // is worked out on each call, so it follows the present width.
        const QPoint border = header->viewport()->mapFrom(
            &Grid, QPoint(Grid.CellRect(1, 0).right() + 1, Grid.CellRect(1, 0).center().y()));
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, border);
        QTest::mouseMove(header->viewport(), border + QPoint(30, 0));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, border + QPoint(30, 0));
    };
    dragBorderOfColumn1();
    // Without goColSizing the same drag leaves the width alone; with it the 30 pixels are added,
    // 120 + 30 = 150.
    EXPECT_EQ(Grid.ColWidths(1), 120);
    Grid.SetOptions(goColSizing);
    dragBorderOfColumn1();
    EXPECT_EQ(Grid.ColWidths(1), 150);
}

TEST_F(StringGridTest, APopupMenuShortcutTakesTheKeyBeforeTheGrid)
{
    QMenu menu;
    QAction* rename = menu.addAction("Изменить");
    // The menu is never opened: attaching it to the grid must be enough for its shortcut to work.
    rename->setShortcut(Qt::Key_F2);
    int renames = 0;
    QObject::connect(rename, &QAction::triggered, [&] { ++renames; });
    Grid.SetPopupMenu(&menu);
    QTest::keyClick(&Grid, Qt::Key_F2);
    EXPECT_EQ(renames, 1);
    // The shortcut consumed the key, so KeyDown did not see it.
    EXPECT_TRUE(Grid.KeysDown.empty());
    // The menu is a local and the grid, a member of the fixture, outlives it, so it is detached
    // here. After that F2 arrives in KeyDown as an ordinary key.
    Grid.SetPopupMenu(nullptr);
    QTest::keyClick(&Grid, Qt::Key_F2);
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(Grid.KeysDown, std::vector<int>{Qt::Key_F2});
}

// Painting: fixed cells in the fixed colour, data cells in the grid colour, the current cell
// highlighted, and the standard text 2 pixels in from the cell's left and top edges.
TEST_F(StringGridTest, CellsArePaintedByTheirKindWithTheTextTwoPixelsIn)
{
    Grid.SetFixedColor(clYellow);
    Grid.SetColor(RGBColor(255, 255, 255));
    Grid.SetCells(2, 2, "W");
    // The highlight is moved to (1, 3), clear of the cells whose plain background is sampled.
    Grid.SetCol(1);
    Grid.SetRow(3);
    const QImage image = Grid.grab().toImage();
    // The sample is taken one pixel in from the bottom right corner, since text starts at the top
    // left and would spoil the background colour.
    const auto colourAt = [&](int col, int row) {
        const QRect cell = Grid.CellRect(col, row);
        return image.pixelColor(cell.right() - 1, cell.bottom() - 1);
    };
    EXPECT_EQ(colourAt(0, 2), QColor(255, 255, 0));
    EXPECT_EQ(colourAt(1, 0), QColor(255, 255, 0));
    EXPECT_EQ(colourAt(0, 0), QColor(255, 255, 0));
    EXPECT_EQ(colourAt(2, 2), QColor(255, 255, 255));
    EXPECT_EQ(colourAt(1, 3), Grid.palette().color(QPalette::Highlight));

    const QRect cell = Grid.CellRect(2, 2);
    // The search for the topmost and leftmost ink starts from the far edges. If nothing were
    // painted, inkLeft would stay at the right edge and fail the upper bound below.
    int inkLeft = cell.right();
    int inkTop = cell.bottom();
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            // The background is pure white, so even a faint smoothed pixel counts as ink.
            if (image.pixelColor(x, y) != QColor(255, 255, 255)) {
                inkLeft = std::min(inkLeft, x);
                inkTop = std::min(inkTop, y);
            }
        }
    }
    EXPECT_GE(inkLeft, cell.left() + 2);
    // Two more pixels are allowed for the blank that a glyph may have on its left side. The top
    // has no such bound, as the gap above a letter depends on the font.
    EXPECT_LE(inkLeft, cell.left() + 4);
    EXPECT_GE(inkTop, cell.top() + 2);
}

// A text too long for its cell ends in "…" and is whole in the tooltip, in every kind of cell;
// one that fits is drawn as it is and has none.
TEST_F(StringGridTest, ATextThatDoesNotFitEndsInAnEllipsisAndIsTheCellsTooltip)
{
    const QString longText = QStringLiteral("Транспортная доступность района");
    // One cell of each kind: heading, number column, corner and data.
    for (const QPoint cell : {QPoint(1, 0), QPoint(0, 2), QPoint(0, 0), QPoint(2, 3)}) {
        SCOPED_TRACE(std::to_string(cell.x()) + "," + std::to_string(cell.y()));
        Grid.SetCells(cell.x(), cell.y(), longText);
        const QString drawn = Grid.DrawnText(cell.x(), cell.y());
        EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
        // The text starts 2 pixels in, so a column of 120 leaves 118 for the text with its
        // ellipsis.
        EXPECT_LE(Grid.fontMetrics().horizontalAdvance(drawn), Grid.ColWidths(cell.x()) - 2);
        EXPECT_EQ(Grid.CellHint(cell.x(), cell.y()), longText);
        // The same cell gets a short text next, so a shortened form or a hint kept from the long
        // one would show up.
        Grid.SetCells(cell.x(), cell.y(), QStringLiteral("12"));
        EXPECT_EQ(Grid.DrawnText(cell.x(), cell.y()), QStringLiteral("12"));
        EXPECT_EQ(Grid.CellHint(cell.x(), cell.y()), QString());
    }

    // The ellipsis is what is painted: the cell's ink ends before its right edge.
    Grid.SetCells(2, 3, longText);
    Grid.SetColor(RGBColor(255, 255, 255));
    // The current cell goes to column 1, so that (2, 3) is painted on white and not on the
    // highlight.
    Grid.SetCol(1);
    const QImage image = Grid.grab().toImage();
    const QRect cell = Grid.CellRect(2, 3);
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        // The last pixel column must be white over the cell's whole height; a text clipped at the
        // edge would leave ink there.
        EXPECT_EQ(image.pixelColor(cell.right(), y), QColor(255, 255, 255)) << "row " << y;
    }

    // The data cells and the corner raise their tooltips where the mouse rests.
    Grid.SetCells(0, 0, longText);
    const auto tooltipAt = [this](QWidget* area, int col, int row) {
        // A tooltip left from the call before could be taken for this one's result. Qt may hide it
        // with a delay, hence the wait.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, testkit::WaitLimitMs));
        const QPoint inArea = area->mapFrom(&Grid, Grid.CellRect(col, row).center());
        // The help event is built by hand and sent directly, so that no mouse has to rest over the
        // widget. It carries the position both within the receiving widget and on the screen.
        QHelpEvent event(QEvent::ToolTip, inArea, area->mapToGlobal(inArea));
        QApplication::sendEvent(area, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(Grid.viewport(), 2, 3), longText);
    EXPECT_EQ(tooltipAt(Grid.viewport(), 2, 2), QString());
    // The corner is found by its position as a child widget of the grid, separate from the
    // viewport and so tested on its own.
    QWidget* corner = Grid.childAt(Grid.CellRect(0, 0).center());
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(tooltipAt(corner, 0, 0), longText);
    EXPECT_EQ(Grid.accessibleDescription(), longText) << "the corner's text, for a screen reader";
}

// What is drawn as selected is what a screen reader hears as selected: the current cell, or
// the current row where whole rows are selected; the user's clicks select nothing else.
TEST_F(StringGridTest, TheCellsDrawnSelectedAreTheSelectedOnes)
{
    const auto selected = [this] {
        std::vector<QPoint> cells;
        for (const QModelIndex& index : Grid.selectionModel()->selectedIndexes()) {
            // The model counts data cells from 0 and the grid counts its fixed cells too: index
            // (0, 0) is cell (1, 1).
            cells.emplace_back(index.column() + 1, index.row() + 1);
        }
        // selectedIndexes() promises no order; sorting by row and then by column makes the lists
        // comparable.
        std::sort(cells.begin(), cells.end(), [](QPoint a, QPoint b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        });
        return cells;
    };
    EXPECT_EQ(selected(), std::vector<QPoint>{QPoint(1, 1)});
    Grid.SetCol(2);
    Grid.SetRow(5);
    EXPECT_EQ(selected(), std::vector<QPoint>{QPoint(2, 5)});
    // In many Qt views a Ctrl+click adds to the selection; here it must move the single selected
    // cell.
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      InViewport(CentreOf(1, 3)));
    EXPECT_EQ(selected(), std::vector<QPoint>{QPoint(1, 3)});
    Grid.SetOptions(goRowSelect);
    // Switching the option on widens the selection at once, without waiting for the next move:
    // both data cells of row 3.
    EXPECT_EQ(selected(), (std::vector<QPoint>{QPoint(1, 3), QPoint(2, 3)}));
    QTest::keyClick(&Grid, Qt::Key_Down);
    EXPECT_EQ(selected(), (std::vector<QPoint>{QPoint(1, 4), QPoint(2, 4)}));
    // Three rows leave 2 as the last one, so the current row 4 and the selection with it move up
    // to row 2.
    Grid.SetRowCount(3);
    EXPECT_EQ(selected(), (std::vector<QPoint>{QPoint(1, 2), QPoint(2, 2)}));
}

// The current cell bears a focus frame only while the grid has the keyboard focus, on the
// screen as well: the frame comes and goes as the focus does.
TEST_F(StringGridTest, TheCurrentCellHasAFocusFrameOnlyWhileTheGridHasTheFocus)
{
    Grid.SetCol(2);
    Grid.SetRow(2);
    const QRect cell = Grid.CellRect(2, 2);
    const QColor highlight = Grid.palette().color(QPalette::Highlight);
    // The pixels of the cell's second line that are not the highlight: a frame's dots.
    const auto framePixels = [&](const QImage& image) {
        int count = 0;
        for (int x = 0; x < cell.width(); ++x) {
            // The images hold the cell alone, so coordinates start at its corner. The cell has no
            // text, which means that a pixel differing from the highlight can only belong to the
            // frame.
            count += image.pixelColor(x, 1) != highlight ? 1 : 0;
        }
        return count;
    };
    // A dotted frame colours only some of the pixels on its line, so a quarter is enough: more
    // than 20 in a cell 80 wide.
    const auto framed = [&](const QImage& image) { return framePixels(image) > cell.width() / 4; };
    // What the screen holds of the cell once the grid has been painted again.
    const auto onScreen = [&] {
        // grabWindow counts from the window's corner, hence the mapping. Unlike grab(), which
        // paints anew for the call, this shows whether the grid repainted itself when the focus
        // changed.
        const QPoint at = Grid.mapTo(Grid.window(), cell.topLeft());
        return Grid.screen()
            ->grabWindow(Grid.window()->winId(), at.x(), at.y(), cell.width(), cell.height())
            .toImage();
    };

    EXPECT_TRUE(framed(Grid.grab(cell).toImage()));
    Grid.clearFocus();
    ASSERT_FALSE(Grid.hasFocus());
    const QImage unfocused = Grid.grab(cell).toImage();
    EXPECT_EQ(framePixels(unfocused), 0);
    // The repaint reaches the screen some time after the focus change, so the check polls instead
    // of looking once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !framed(onScreen()); }, testkit::WaitLimitMs));
    Grid.setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return framed(onScreen()); }, testkit::WaitLimitMs));
}

// The room past the last row and column is the grid's own background: below the fixed column,
// beside the fixed row and beside and below the data cells alike, while fixed cells keep theirs.
TEST_F(StringGridTest, RoomOutsideTheCellsShowsTheGridColour)
{
    // Two data rows leave free room below the cells, and three differing colours tell background,
    // fixed cells and highlight apart.
    Grid.SetRowCount(3);
    Grid.SetFixedColor(clYellow);
    Grid.SetColor(clAqua);
    const QImage image = Grid.grab().toImage();
    const QRect lastFixed = Grid.CellRect(0, 2);
    const QRect lastCell = Grid.CellRect(2, 2);
    const QRect lastHeading = Grid.CellRect(2, 0);
    // The points below lie 8 pixels past the cells. These checks make sure that such points are
    // still inside the viewport and not on the grid's border.
    ASSERT_LT(lastCell.right() + 10, Grid.viewport()->geometry().right());
    ASSERT_LT(lastCell.bottom() + 10, Grid.viewport()->geometry().bottom());

    const struct {
        const char* where;
        QPoint point;
    } outside[] = {
        {"below the fixed column", {lastFixed.center().x(), lastFixed.bottom() + 8}},
        {"below the data cells", {lastCell.center().x(), lastCell.bottom() + 8}},
        {"beside the fixed row", {lastHeading.right() + 8, lastHeading.center().y()}},
        {"beside the data cells", {lastCell.right() + 8, lastCell.center().y()}},
    };
    for (const auto& room : outside) {
        EXPECT_EQ(image.pixelColor(room.point), QColor(0, 255, 255)) << room.where;
    }
    EXPECT_EQ(image.pixelColor(lastFixed.center()), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(lastHeading.center()), QColor(255, 255, 0));
}

} // namespace
} // namespace vorsinta
