/*
 * Exercises the item list inside TStGCollect: where items land, which index is remembered, what
 * gets freed, and what the comparison and removal callbacks are asked. Items tell a ledger when
 * they are destroyed, so ownership is checked by reading the ledger, while order is checked by
 * reading back ids. Operations that change the list also touch the shared flag FlagDelAdd. No test
 * here refreshes the grid, so the flag is cleared by hand where a later check must see whether a
 * call set it.
 */
#include "grid/GridFixture.h"
#include "platform/Errors.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vorsinta {
namespace {

using gridtest::AsItem;
using gridtest::CompareByNumber;
using gridtest::CompareByNumberNeverEqual;
using gridtest::IdsOf;
using gridtest::TLedger;
using gridtest::TTestItem;

class CollectionTest : public ::testing::Test {
protected:
    // Returns a raw pointer that nobody owns yet. Inserting it makes the grid its owner; a test
    // that removes it without freeing must delete it itself.
    TTestItem* Item(int id, int n = 0) { return new TTestItem(Ledger, id, n); }

    // Appends items with the ids given (number = id) and clears FlagDelAdd as a refresh would.
    void Fill(std::initializer_list<int> ids)
    {
        // Inserting at Count() appends, so the list keeps the order given, sorted or not.
        for (int id : ids)
            Grid->AtInsert(Grid->Count(), Item(id, id));
        Grid->FlagDelAdd = false;
    }

    TLedger Ledger; // outlives the grid, whose destructor frees into it
    // Held by pointer so that a test can end the grid early with reset() and then read from the
    // ledger what the destructor freed.
    std::unique_ptr<TStGCollect> Grid = std::make_unique<TStGCollect>();
};

// Turns the outcome of a call into text, so a call that fails to throw shows up as a plain
// mismatch with "no error". Exceptions of other types pass through and fail the test.
std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EListError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(CollectionTest, IndexErrorsNameTheIndexAndChangeNothing)
{
    Fill({10, 11, 12});
    // Gives {10, 13, 11, 12}: with four items, 3 is the last index that can be read and 4 the last
    // that AtInsert accepts. IndLastIns becomes 1, which differs from the 0 of a new grid, so a
    // failing call that reset it would be noticed.
    Grid->AtInsert(1, Item(13)); // IndLastIns 1
    Grid->FlagDelAdd = false;
    // Lives on the stack, so the grid must neither keep nor free it.
    TTestItem stranger(Ledger, 99, 0);
    struct Case {
        const char* name;
        std::function<void()> action;
        const char* message;
    };
    // The message names the index at fault: Exchange(0, 4) reports 4 and Exchange(-2, 0) reports
    // -2. An item that is not in the list is reported as -1, and capacity 3 is refused because
    // four items are held.
    const std::vector<Case> cases = {
        {"at-count", [&] { Grid->At(4); }, "List index out of bounds (4)"},
        {"at-negative", [&] { Grid->At(-1); }, "List index out of bounds (-1)"},
        {"atput-count", [&] { Grid->AtPut(4, nullptr); }, "List index out of bounds (4)"},
        {"atinsert-past-count", [&] { Grid->AtInsert(5, &stranger); },
         "List index out of bounds (5)"},
        {"atdelete-count", [&] { Grid->AtDelete(4); }, "List index out of bounds (4)"},
        {"atfree-count", [&] { Grid->AtFree(4); }, "List index out of bounds (4)"},
        {"exchange-second-outside", [&] { Grid->Exchange(0, 4); }, "List index out of bounds (4)"},
        {"exchange-first-outside", [&] { Grid->Exchange(-2, 0); }, "List index out of bounds (-2)"},
        {"delete-stranger", [&] { Grid->Delete(&stranger); }, "List index out of bounds (-1)"},
        {"free-stranger", [&] { Grid->Free(&stranger); }, "List index out of bounds (-1)"},
        {"capacity-below-count", [&] { Grid->SetCapacity(3); }, "List capacity out of bounds (3)"},
    };
    // All cases share one grid, so its state is compared after each call; otherwise damage done by
    // one case would be blamed on a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageOf(c.action), c.message);
        EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{10, 13, 11, 12}));
        EXPECT_EQ(Grid->IndLastIns(), 1);
        EXPECT_FALSE(Grid->FlagDelAdd);
    }
    EXPECT_EQ(Ledger.TotalDestroyed(), 0); // nothing freed, the stranger included
}

TEST_F(CollectionTest, AnEmptyCollectionHasNoItemZero)
{
    EXPECT_EQ(MessageOf([&] { Grid->At(0); }), "List index out of bounds (0)");
    // Zero is also the value after an insertion at the front, so it does not prove that an item
    // exists.
    EXPECT_EQ(Grid->IndLastIns(), 0);
    EXPECT_TRUE(Grid->FlagDelAdd); // true from construction
    // A capacity equal to the count is accepted, even at zero; an exception here would fail the
    // test.
    Grid->SetCapacity(0);
}

TEST_F(CollectionTest, AtInsertPlacesBeforeTheIndexAndRemembersIt)
{
    Fill({1, 2});
    // An index equal to Count() is valid for insertion and appends.
    Grid->AtInsert(2, Item(3));
    EXPECT_EQ(Grid->IndLastIns(), 2);
    Grid->AtInsert(0, Item(0));
    EXPECT_EQ(Grid->IndLastIns(), 0);
    EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{0, 1, 2, 3}));
    Grid->Exchange(0, 3);
    EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{3, 1, 2, 0}));
}

// Which operations mark the rows as changed for the next refresh.
TEST_F(CollectionTest, OnlyInsertionsAndRemovalsSetFlagDelAdd)
{
    struct Case {
        const char* name;
        std::function<void()> action;
        bool setsFlag;
    };
    // Owns the items that the cases remove without freeing, so they are destroyed when the test
    // ends.
    std::vector<std::unique_ptr<TTestItem>> takenBack;
    const std::vector<Case> cases = {
        {"atinsert", [&] { Grid->AtInsert(0, Item(50)); }, true},
        {"insert", [&] { Grid->Insert(Item(51)); }, true},
        {"insertplus", [&] { Grid->InsertPlus(Item(52)); }, true},
        {"atdelete",
         [&] {
             // The pointer has to be fetched before the removal, because afterwards the list no
             // longer gives access to it.
             takenBack.emplace_back(AsItem(Grid->At(0)));
             Grid->AtDelete(0);
         },
         true},
        {"delete",
         [&] {
             takenBack.emplace_back(AsItem(Grid->At(0)));
             Grid->Delete(Grid->At(0));
         },
         true},
        {"atfree", [&] { Grid->AtFree(0); }, true},
        {"free", [&] { Grid->Free(Grid->At(0)); }, true},
        {"reinsert", [&] { Grid->ReInsert(); }, true},
        {"atput",
         [&] {
             // Swaps two items by hand. After the first AtPut one item is held twice and the other
             // only by this variable; the second AtPut restores single ownership, without which
             // one would leak and the other be freed twice.
             TObject* first = Grid->At(0);
             Grid->AtPut(0, Grid->At(1));
             Grid->AtPut(1, first);
         },
         false},
        {"exchange", [&] { Grid->Exchange(0, 1); }, false},
        {"pack", [&] { Grid->Pack(); }, false},
        {"freenil",
         [&] {
             // Item 1 really goes, yet the flag is expected to stay clear, as with FreeAll and
             // DeleteAll: these bulk removals do not mark the rows as changed.
             Grid->SetIsDel([](TStGCollect*, TObject* item) { return AsItem(item)->Id == 1; });
             Grid->FreeNil();
         },
         false},
        {"freeall", [&] { Grid->FreeAll(); }, false},
        {"deleteall",
         [&] {
             for (int index = 0; index < Grid->Count(); ++index)
                 takenBack.emplace_back(AsItem(Grid->At(index)));
             Grid->DeleteAll();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties what the previous case left; Fill then clears the flag, so each case starts from
        // {1, 2, 3}.
        Grid->FreeAll();
        Fill({1, 2, 3});
        c.action();
        EXPECT_EQ(Grid->FlagDelAdd, c.setsFlag);
    }
}

TEST_F(CollectionTest, WithoutAComparisonInsertAppendsInCallOrder)
{
    for (int id : {3, 1, 2})
        Grid->Insert(Item(id, id));
    // Number 0 would sort first, but with no comparison InsertPlus appends too and reports
    // success.
    EXPECT_TRUE(Grid->InsertPlus(Item(0, 0)));
    EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{3, 1, 2, 0}));
}

TEST_F(CollectionTest, TheListPagesComparisonPutsAnEqualNumberAfterTheOthers)
{
    // This comparison never answers "equal", so an item whose number is already held is placed
    // instead of refused.
    Grid->SetCompXE(CompareByNumberNeverEqual);
    // ids 1..4 with numbers 2, 0, 1, 1
    Grid->Insert(Item(1, 2));
    Grid->Insert(Item(2, 0));
    Grid->Insert(Item(3, 1));
    // The numbers held are 0, 1, 2 (ids 2, 3, 1). The new 1 goes behind the old 1 and before the
    // 2, at index 2.
    Grid->Insert(Item(4, 1));
    EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(Grid->IndLastIns(), 2);
}

TEST_F(CollectionTest, AnItemEqualToOneHeldIsRefusedAndStaysTheCallers)
{
    Grid->SetCompXE(CompareByNumber);
    for (int n : {5, 1, 3})
        Grid->Insert(Item(n, n));
    // Has number 3 like item 3, but its own id 30, so the ledger can tell the two apart. The test
    // keeps ownership because the grid will refuse it.
    auto twin = std::make_unique<TTestItem>(Ledger, 30, 3);
    Grid->Insert(twin.get());
    EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{1, 3, 5}));
    // The earlier insertions set the flag; it is cleared so that a refused one that set it would
    // show.
    Grid->FlagDelAdd = false;
    EXPECT_FALSE(Grid->InsertPlus(twin.get()));
    EXPECT_FALSE(Grid->FlagDelAdd);
    EXPECT_EQ(Grid->Count(), 3);
    EXPECT_EQ(Ledger.TimesDestroyed(30), 0);
}

TEST_F(CollectionTest, InsertPlusSortsAgainAfterTheItemsChanged)
{
    Grid->SetCompXE(CompareByNumber);
    for (int n : {1, 2, 3})
        Grid->Insert(Item(n, n));
    // The numbers now run 9, 2, 3, which breaks the ascending order a binary search relies on.
    // Searching for 4 would meet 2, then 3, and put the new item last, behind the 9.
    AsItem(Grid->At(0))->N = 9; // the page renumbers item 1
    EXPECT_TRUE(Grid->InsertPlus(Item(4, 4)));
    EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{2, 3, 4, 1}));
}

TEST_F(CollectionTest, ReInsertKeepsAnItemItCannotPlace)
{
    Fill({1, 2, 3});
    // The numbers are now 1, 2, 1, so item 3 counts as a duplicate of item 1. ReInsert must still
    // keep it, since the grid is its owner and dropping it would leak it; it ends up last.
    AsItem(Grid->At(2))->N = 1; // now equal to item 1
    Grid->SetCompXE(CompareByNumber);
    Grid->ReInsert();
    EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{1, 2, 3}));
    // Now 1, 0, 1: item 2 moves to the front while item 3 still clashes with item 1 and stays
    // last.
    AsItem(Grid->At(1))->N = 0;
    Grid->ReInsert();
    EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{2, 1, 3}));
    Grid.reset();
    EXPECT_EQ(Ledger.TotalDestroyed(), 3);
}

// The binary search compares the held item (Key1) with the key (Key2), and the procedure form
// of the comparison wins over the function form.
TEST_F(CollectionTest, SearchAsksTheProcedureFormWithTheHeldItemFirst)
{
    Fill({10, 20, 30, 40, 50});
    std::vector<std::pair<int, int>> asked;
    int functionFormCalls = 0;
    Grid->SetComp([&](TStGCollect* Sender, TObject* Key1, TObject* Key2, int& Res) {
        EXPECT_EQ(Sender, Grid.get());
        asked.emplace_back(AsItem(Key1)->Id, AsItem(Key2)->Id);
        Res = CompareByNumber(Sender, Key1, Key2);
    });
    // Answers "equal" to everything, so if it were asked, the new item would be refused as well as
    // the counter raised.
    Grid->SetCompXE([&](TStGCollect*, TObject*, TObject*) { return ++functionFormCalls, 0; });
    TTestItem* key = Item(35, 35);
    Grid->Insert(key);
    EXPECT_EQ(functionFormCalls, 0);
    // Of indexes 0 to 4 the middle is 2, where 30 is below 35. That leaves 3 and 4, whose middle
    // rounds down to 3, where 40 is above 35. Nothing remains, so the item goes in at index 3.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{30, 35}, {40, 35}}));
    EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{10, 20, 30, 35, 40, 50}));
}

TEST_F(CollectionTest, EveryItemIsFreedOnceAndOnlyWhenTheGridOwnsIt)
{
    Fill({1, 2, 3, 4, 5});
    Grid->AtFree(0);
    Grid->Free(Grid->At(0));
    EXPECT_EQ(Ledger.TimesDestroyed(1), 1);
    EXPECT_EQ(Ledger.TimesDestroyed(2), 1);
    // Item 3 is first by now. Delete just takes it off the list, so this pointer becomes its sole
    // owner.
    std::unique_ptr<TTestItem> takenBack(AsItem(Grid->At(0)));
    Grid->Delete(takenBack.get());
    EXPECT_EQ(Ledger.TimesDestroyed(3), 0);
    Grid->AtInsert(0, nullptr); // a null pointer is skipped when freeing
    Grid.reset();
    EXPECT_EQ(Ledger.TimesDestroyed(4), 1);
    EXPECT_EQ(Ledger.TimesDestroyed(5), 1);
    // Items 1, 2, 4 and 5; item 3 is still alive in takenBack.
    EXPECT_EQ(Ledger.TotalDestroyed(), 4);
}

TEST_F(CollectionTest, FlagNotFreeAllHoldsOnlyForTheDestructor)
{
    Fill({1, 2});
    // An explicit FreeAll frees the items despite this flag; it holds back the destructor alone.
    Grid->SetFlagNotFreeAll(true);
    Grid->FreeAll();
    EXPECT_EQ(Grid->Count(), 0);
    EXPECT_EQ(Ledger.Order, (std::vector<int>{1, 2}));

    // The flag is still set, so the destructor must leave this item to its owner here; otherwise
    // it would be freed twice.
    auto kept = std::make_unique<TTestItem>(Ledger, 3, 3);
    Grid->AtInsert(0, kept.get());
    Grid.reset();
    EXPECT_EQ(Ledger.TimesDestroyed(3), 0);
}

TEST_F(CollectionTest, FreeNilAsksFromTheLastItemAndFreesWhatIsToGo)
{
    Fill({1, 2, 3, 4});
    Grid->FreeNil(); // no IsDel: nothing happens
    EXPECT_EQ(Grid->Count(), 4);

    std::vector<int> asked;
    // Records the order of the questions. Going from the last index down, a removal does not shift
    // the items still to be asked about.
    Grid->SetIsDel([&](TStGCollect*, TObject* item) {
        asked.push_back(AsItem(item)->Id);
        return AsItem(item)->Id % 2 == 0;
    });
    Grid->FreeNil();
    EXPECT_EQ(asked, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ledger.Order, (std::vector<int>{4, 2}));

    Grid->SetIsDel([](TStGCollect*, TObject*) { return true; });
    Grid->FreeNil();
    EXPECT_EQ(Grid->Count(), 0);
    EXPECT_EQ(Ledger.Order, (std::vector<int>{4, 2, 3, 1}));
}

TEST_F(CollectionTest, PackDropsNullPointersInOrder)
{
    Fill({1, 2});
    Grid->AtInsert(0, nullptr);
    // The list is null, 1, 2 at this point, so index 2 puts the second null between the items.
    // IdsOf shows a null as -1.
    Grid->AtInsert(2, nullptr);
    EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{-1, 1, -1, 2}));
    Grid->Pack();
    EXPECT_EQ(IdsOf(*Grid), (std::vector<int>{1, 2}));
}

TEST_F(CollectionTest, SearchesAndWalksOverTheItems)
{
    int tests = 0;
    // Counts its calls, to prove that an empty list never asks the test at all.
    const auto never = [&](TObject*) { return ++tests, false; };
    EXPECT_EQ(Grid->FirstThat(never), nullptr);
    EXPECT_EQ(Grid->LastThat(never), nullptr);
    EXPECT_EQ(tests, 0);

    Fill({1, 2, 3, 4});
    const auto even = [](TObject* item) { return AsItem(item)->Id % 2 == 0; };
    EXPECT_EQ(AsItem(Grid->FirstThat(even))->Id, 2);
    EXPECT_EQ(AsItem(Grid->LastThat(even))->Id, 4);
    EXPECT_EQ(Grid->IndexOf(Grid->At(2)), 2);

    // ForEach takes the number of items once: items it adds are not visited.
    std::vector<int> visited;
    Grid->ForEach([&](TObject* item) {
        visited.push_back(AsItem(item)->Id);
        // Appends while the walk is running. A walk that read Count() anew at each step would
        // never finish, as each visit adds an item.
        Grid->AtInsert(Grid->Count(), Item(100 + AsItem(item)->Id));
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Grid->Count(), 8);
}

TEST(CollectionDeathTest, ErrorStopsTheProgramWithTheRunTimeErrorNumber)
{
    // In this style the child process starts the test program afresh instead of going on from a
    // fork, which is more reliable when threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TStGCollect grid;
    // Error ends the process, so each call runs in a child whose exit code and error output are
    // checked, and the test itself goes on to the next call.
    EXPECT_EXIT(grid.Error(-1, 0), ::testing::ExitedWithCode(213), "Runtime error 213");
    EXPECT_EXIT(grid.Error(8, 0), ::testing::ExitedWithCode(204), "Runtime error 204");
}

} // namespace
} // namespace vorsinta
