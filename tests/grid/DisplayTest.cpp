#include "grid/ItemFixture.h"
#include "grid/StGColl.h"
#include "platform/Errors.h"
#include "testkit/TestKit.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace vorsinta {
namespace {

using gridtest::AsItem;
using gridtest::TLedger;
using gridtest::TTestItem;

// A list grid as the pages lay it out: a number column and a name column, rows of 15 pixels,
// about ten rows in view. The text event records every cell it is asked for.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Grid = std::make_unique<TStGCollect>();
        Grid->resize(300, 180);
        Grid->SetColCount(2);
        Grid->SetColWidths(0, 25);
        Grid->SetColWidths(1, 200);
        Grid->SetDefaultRowHeight(15);
        Grid->SetCells(1, 0, "Задачи");
        Grid->SetAsStringXE([this](TStGCollect* Sender, int ACol, int ARow) {
            EXPECT_EQ(Sender, Grid.get());
            Asked.emplace_back(ACol, ARow);
            const auto* item = AsItem(Sender->At(ARow));
            return ACol == 0 ? QString::number(item->N + 1) : QString::fromStdString(item->Name);
        });
        Grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Grid.get(), testkit::WaitLimitMs));
    }

    void Fill(int count)
    {
        for (int i = 0; i < count; ++i) {
            Grid->AtInsert(Grid->Count(), new TTestItem(Ledger, i, i, "имя " + std::to_string(i)));
        }
    }

    // The item indexes whose rows were fetched, each once.
    std::set<int> RowsAsked() const
    {
        std::set<int> rows;
        for (const auto& [col, row] : Asked) {
            rows.insert(row);
        }
        return rows;
    }

    TLedger Ledger;
    std::unique_ptr<TStGCollect> Grid;
    std::vector<std::pair<int, int>> Asked;
};

TEST_F(DisplayTest, GridRefreshOfAnEmptyCollectionLeavesOneBlankRow)
{
    Fill(3);
    Grid->GridRefresh();
    Grid->FreeAll();
    Grid->FlagDelAdd = true;
    Asked.clear();
    Grid->GridRefresh();
    EXPECT_EQ(Grid->RowCount(), 2);
    EXPECT_EQ(Grid->Cells(0, 1), "");
    EXPECT_EQ(Grid->Cells(1, 1), "");
    EXPECT_EQ(Grid->Cells(1, 0), "Задачи"); // the header row is the page's
    EXPECT_FALSE(Grid->FlagDelAdd);
    EXPECT_TRUE(Asked.empty());
}

TEST_F(DisplayTest, GridRefreshAsksEveryCellRowByRow)
{
    Fill(3);
    Grid->GridRefresh();
    EXPECT_EQ(Asked,
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(Grid->RowCount(), 4);
    EXPECT_EQ(Grid->Cells(0, 3), "3");
    EXPECT_EQ(Grid->Cells(1, 3), "имя 2");
    EXPECT_FALSE(Grid->FlagDelAdd);
}

// A refresh of many rows tells the view of its header and of its cells once each, so that the
// view lays itself out once, not once for every row; a single cell set outside a refresh is
// told at once.
TEST_F(DisplayTest, ARefreshTellsTheViewOfItsChangesOnce)
{
    Fill(500);
    int headerSignals = 0;
    int cellSignals = 0;
    QObject::connect(Grid->model(), &QAbstractItemModel::headerDataChanged,
                     [&](Qt::Orientation orientation, int first, int last) {
                         ++headerSignals;
                         EXPECT_EQ(orientation, Qt::Vertical);
                         EXPECT_EQ(first, 0);
                         EXPECT_EQ(last, 499);
                     });
    QObject::connect(Grid->model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                         ++cellSignals;
                         EXPECT_EQ(topLeft.row(), 0);
                         EXPECT_EQ(bottomRight.row(), 499);
                     });
    Grid->GridRefresh();
    EXPECT_EQ(headerSignals, 1);
    EXPECT_EQ(cellSignals, 1);
    EXPECT_EQ(Grid->Cells(0, 500), "500");
    EXPECT_EQ(Grid->Cells(1, 500), "имя 499");

    headerSignals = 0;
    cellSignals = 0;
    Grid->GridRefresh(); // nothing changed: nothing to tell
    EXPECT_EQ(headerSignals + cellSignals, 0);
}

TEST_F(DisplayTest, TheProcedureFormOfTheTextEventWinsAndTextsAreCutTo255)
{
    Fill(1);
    int functionFormCalls = 0;
    Grid->SetAsStringXE([&](TStGCollect*, int, int) { return ++functionFormCalls, QString("xe"); });
    Grid->SetAsString([](TStGCollect*, int ACol, int, QString& Res) {
        Res = ACol == 0 ? QString("1") : QString(300, u'ж');
    });
    Grid->GridRefresh();
    EXPECT_EQ(functionFormCalls, 0);
    EXPECT_EQ(Grid->Cells(0, 1), "1");
    EXPECT_EQ(Grid->Cells(1, 1), QString(255, u'ж'));
}

TEST_F(DisplayTest, WithoutATextEventARefreshSetsOnlyTheRowCount)
{
    Grid->SetAsStringXE({});
    Fill(2);
    Grid->SetRowCount(3);
    Grid->SetCells(1, 2, "своё");
    Fill(1);
    Grid->GridRefresh();
    EXPECT_EQ(Grid->RowCount(), 4);
    EXPECT_EQ(Grid->Cells(1, 2), "своё");
}

// After an insertion the one-row refresh fetches the rows in view instead, and goes on doing so
// until the next full refresh.
TEST_F(DisplayTest, RowRefreshesFetchTheRowsInViewWhileItemsChanged)
{
    Fill(30);
    Grid->GridRefresh();
    Grid->GoToInd(4);
    Asked.clear();
    Grid->SelRowRefresh();
    EXPECT_EQ(RowsAsked(), (std::set<int>{4}));

    Grid->AtInsert(30, new TTestItem(Ledger, 30, 30, "новое"));
    for (int call = 0; call < 2; ++call) {
        Asked.clear();
        Grid->SelRowRefresh();
        EXPECT_EQ(Grid->RowCount(), 32);
        EXPECT_EQ(RowsAsked().size(), 31U); // every row from the top: all 31 fit in 101
        Asked.clear();
        Grid->LastRowRefresh();
        EXPECT_EQ(RowsAsked().size(), 31U);
    }
    Grid->GridRefresh();
    Asked.clear();
    Grid->LastRowRefresh();
    EXPECT_EQ(RowsAsked(), (std::set<int>{30}));
    Asked.clear();
    Grid->SelStRefresh();
    EXPECT_EQ(RowsAsked(), (std::set<int>{4}));
}

TEST_F(DisplayTest, SelRefreshFetchesAtMost101RowsFromTheTopRowInView)
{
    Fill(500);
    Grid->GridRefresh();
    Grid->SetTopRow(10);
    ASSERT_EQ(Grid->TopRow(), 10);
    Asked.clear();
    Grid->SelRefresh();
    const std::set<int> rows = RowsAsked();
    ASSERT_EQ(rows.size(), 101U);
    EXPECT_EQ(*rows.begin(), 9);    // grid row 10
    EXPECT_EQ(*rows.rbegin(), 109); // grid row 110
}

TEST_F(DisplayTest, RemovingTheLastItemMovesTheCurrentRowUp)
{
    Fill(5);
    Grid->GridRefresh();
    Grid->GoToEnd();
    EXPECT_EQ(Grid->Row(), 5);
    Grid->AtFree(4);
    Grid->GridRefresh();
    EXPECT_EQ(Grid->Row(), 4);
    EXPECT_EQ(AsItem(Grid->SelItem())->Id, 3);
}

TEST_F(DisplayTest, MovingToAnItemAndAskingWhichIsCurrent)
{
    Fill(20);
    Grid->GridRefresh();
    Grid->SetCol(1);
    Grid->GoToInd(15);
    EXPECT_EQ(Grid->Row(), 16);
    EXPECT_EQ(Grid->Col(), 1);
    EXPECT_LE(Grid->TopRow(), 16);
    EXPECT_GE(Grid->TopRow() + Grid->VisibleRowCount(), 17);
    EXPECT_EQ(Grid->SelInd(), 15);
    EXPECT_EQ(AsItem(Grid->SelItem())->Id, 15);
    Grid->GoToHome();
    EXPECT_EQ(Grid->Row(), 1);
    EXPECT_EQ(Grid->TopRow(), 1);
    Grid->GoToEnd();
    EXPECT_EQ(Grid->SelInd(), 19);

    try {
        Grid->GoToInd(20);
        FAIL() << "no error";
    } catch (const EInvalidGridOperation& error) {
        EXPECT_STREQ(error.what(), "Grid index out of range");
    }
    EXPECT_EQ(Grid->Row(), 20);
    EXPECT_THROW(Grid->GoToInd(-1), EInvalidGridOperation);

    EXPECT_EQ(Grid->IndexRow(5), 4);
    EXPECT_EQ(Grid->IndexRow(0), 0);
    EXPECT_EQ(Grid->IndexRow(Grid->Count() + Grid->FixedRows()), 0);
}

TEST_F(DisplayTest, AnEmptyCollectionHasNoSelectedItem)
{
    Grid->GridRefresh();
    EXPECT_EQ(Grid->SelInd(), 0);
    try {
        Grid->SelItem();
        FAIL() << "no error";
    } catch (const EListError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (0)");
    }
}

// ---- The collection through the grid's events ---------------------------------------------------

// The grid orders and removes its items through the page's events, each told the grid as its
// sender; the procedure form of the comparison wins over the function form.
TEST_F(DisplayTest, TheCollectionAsksThePagesEventsWithTheGridAsSender)
{
    Fill(5); // numbers 0 .. 4
    int functionFormCalls = 0;
    Grid->SetComp([&](TStGCollect* Sender, TObject* Key1, TObject* Key2, int& Res) {
        EXPECT_EQ(Sender, Grid.get());
        Res = gridtest::CompareByNumber(Key1, Key2);
    });
    Grid->SetCompXE([&](TStGCollect*, TObject*, TObject*) { return ++functionFormCalls, 0; });
    const auto twin = std::make_unique<TTestItem>(Ledger, 35, 2);
    Grid->Insert(twin.get()); // equal to item 2: refused
    Grid->Insert(new TTestItem(Ledger, 36, 9));
    EXPECT_EQ(functionFormCalls, 0);
    EXPECT_EQ(gridtest::IdsOf(*Grid), (std::vector<int>{0, 1, 2, 3, 4, 36}));

    Grid->SetIsDel([&](TStGCollect* Sender, TObject* item) {
        EXPECT_EQ(Sender, Grid.get());
        return AsItem(item)->Id % 2 == 1;
    });
    Grid->FreeNil();
    EXPECT_EQ(gridtest::IdsOf(*Grid), (std::vector<int>{0, 2, 4, 36}));
    Grid.reset();
    EXPECT_EQ(Ledger.TotalDestroyed(), 6); // every item the grid held, each once
    EXPECT_EQ(Ledger.TimesDestroyed(35), 0);
}

// ---- Colours -----------------------------------------------------------------------------------

// Renders the grid and reads each cell's colour near its bottom-right corner, clear of the text.
class ColourTest : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        Fill(4);
        Grid->GridRefresh();
        Grid->SetCol(1);
        Grid->GoToInd(1);
        Grid->SetColor(clWindow);
        Grid->SetFixedColor(RGBColor(192, 192, 192));
        // Unsmoothed letters, so that every pixel of the text is in the text colour.
        QFont font = Grid->font();
        font.setStyleStrategy(QFont::NoAntialias);
        Grid->setFont(font);
    }

    QColor ColourOf(int ACol, int ARow)
    {
        const QImage image = Grid->grab().toImage();
        const QRect cell = Grid->CellRect(ACol, ARow);
        return image.pixelColor(cell.right() - 1, cell.bottom() - 1);
    }

    // The colour most used by the ink of the cell's text (anything not its background); the
    // cell must hold a text.
    QColor InkOf(int ACol, int ARow, const QColor& background)
    {
        const QImage image = Grid->grab().toImage();
        const QRect cell = Grid->CellRect(ACol, ARow).adjusted(2, 2, -1, -1);
        std::map<QRgb, int> ink;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (image.pixelColor(x, y) != background) {
                    ++ink[image.pixel(x, y)];
                }
            }
        }
        if (ink.empty()) {
            return {};
        }
        return QColor::fromRgb(std::max_element(ink.begin(), ink.end(), [](auto& a, auto& b) {
                                   return a.second < b.second;
                               })->first);
    }

    QColor Highlight() const { return Grid->palette().color(QPalette::Highlight); }
    QColor Base() const { return Grid->palette().color(QPalette::Base); }
};

TEST_F(ColourTest, TheBackgroundEventPaintsNormalCellsOnlyAndIsAskedAtDrawingTime)
{
    std::set<std::pair<int, int>> asked;
    Grid->SetAsColorBkXE([&](TStGCollect*, int ACol, int ARow) {
        asked.emplace(ACol, ARow);
        return ARow == 3 ? clAqua : clYellow;
    });
    EXPECT_EQ(ColourOf(1, 1), QColor(255, 255, 0));   // item 0: normal
    EXPECT_EQ(ColourOf(1, 4), QColor(0, 255, 255));   // item 3
    EXPECT_EQ(ColourOf(1, 2), Highlight());           // item 1: current, standard colours
    EXPECT_EQ(ColourOf(0, 1), QColor(192, 192, 192)); // fixed
    EXPECT_EQ(ColourOf(1, 0), QColor(192, 192, 192));
    EXPECT_FALSE(asked.count({0, 0})); // fixed cells are not asked
    EXPECT_FALSE(asked.count({1, 1})); // nor the current one
    EXPECT_TRUE(asked.count({1, 0}));
    // The text stays in the grid's own text colour.
    EXPECT_EQ(InkOf(1, 1, QColor(255, 255, 0)), Grid->palette().color(QPalette::Text));

    Grid->SetAsColorBkXE([](TStGCollect*, int, int) { return clLime; });
    EXPECT_EQ(ColourOf(1, 1), QColor(0, 255, 0)); // not stored: asked again
}

TEST_F(ColourTest, TextAndSelectionEventsAndTheProcedureFormsWin)
{
    Grid->SetAsColor([](TStGCollect*, int, int, TColor& Res) { Res = RGBColor(255, 0, 0); });
    Grid->SetAsColorXE([](TStGCollect*, int, int) { return RGBColor(0, 0, 255); });
    Grid->SetAsColorSelXE([](TStGCollect*, int, int) { return clYellow; });
    Grid->SetAsColorSel([](TStGCollect*, int, int, TColor& Res) { Res = clLime; });
    EXPECT_EQ(ColourOf(1, 1), Base()); // no background event: the grid's colour
    EXPECT_EQ(InkOf(1, 1, Base()), QColor(255, 0, 0));
    EXPECT_EQ(ColourOf(1, 2), QColor(0, 255, 0));
    EXPECT_EQ(InkOf(1, 2, QColor(0, 255, 0)), Grid->palette().color(QPalette::HighlightedText));
    EXPECT_EQ(ColourOf(0, 2), QColor(192, 192, 192));
}

TEST_F(ColourTest, TheBlankRowOfAnEmptyListKeepsTheStandardColours)
{
    int asked = 0;
    Grid->SetAsColorBkXE([&](TStGCollect*, int, int) { return ++asked, clYellow; });
    Grid->SetAsColorSelXE([&](TStGCollect*, int, int) { return ++asked, clYellow; });
    Grid->FreeAll();
    Grid->GridRefresh();
    Grid->SetCol(1);
    EXPECT_EQ(ColourOf(1, 1), Highlight());
    EXPECT_EQ(asked, 0);
}

} // namespace
} // namespace vorsinta
