/*
 * Pins down the behaviour of TItemCollection, an ordered list of raw item pointers: index errors,
 * sorted insertion, ownership, searches and the flag that reports changed rows. The fixture gives
 * each of its tests a fresh collection and a ledger into which test items write their own
 * destruction, so a test can tell a freed item from one merely unlinked. Ids identify items in the
 * expectations, while numbers are what the comparisons sort by. The death test does without the
 * fixture, because it expects the process to exit.
 */
#include "grid/ItemFixture.h"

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

class ItemCollectionTest : public ::testing::Test {
protected:
    // The caller gets a bare pointer: once the collection has accepted the item, the collection is
    // its owner, and until then nobody frees it.
    TTestItem* Item(int id, int n = 0) { return new TTestItem(Ledger, id, n); }

    // Appends items with the ids given (number = id) and clears FlagDelAdd as a refresh would.
    void Fill(std::initializer_list<int> ids)
    {
        // Inserting at Count() appends, so the items keep the order of the list even when a
        // comparison is set.
        for (int id : ids) {
            Items->AtInsert(Items->Count(), Item(id, id));
        }
        Items->FlagDelAdd = false;
    }

    TLedger Ledger; // outlives the collection, whose destructor frees into it
    // Held by pointer so that a test can call reset() to run the destructor midway and then read
    // the ledger.
    std::unique_ptr<TItemCollection> Items = std::make_unique<TItemCollection>();
};

// Turns the outcome of an action into text that a table can hold. Only EListError is caught; an
// exception of another type escapes and fails the test.
std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EListError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(ItemCollectionTest, IndexErrorsNameTheIndexAndChangeNothing)
{
    Fill({10, 11, 12});
    // Leaves the order 10, 13, 11, 12 and the remembered index 1, which differs from both the
    // initial 0 and the 2 left by Fill, so a failed call that touched it would show.
    Items->AtInsert(1, Item(13)); // IndLastIns 1
    Items->FlagDelAdd = false;
    // Lives on the stack and is never held by the collection, so a call that freed it by mistake
    // would delete memory that did not come from new.
    TTestItem stranger(Ledger, 99, 0);
    struct Case {
        const char* name;
        std::function<void()> action;
        const char* message;
    };
    // With four items, 4 is the first index refused by At, AtPut, AtDelete and AtFree, but
    // AtInsert still takes 4 as an append and refuses only from 5. Exchange is tried with either
    // argument outside, and the message must name the offending one. An item that is not held is
    // reported as index -1.
    const std::vector<Case> cases = {
        {"at-count", [&] { Items->At(4); }, "List index out of bounds (4)"},
        {"at-negative", [&] { Items->At(-1); }, "List index out of bounds (-1)"},
        {"atput-count", [&] { Items->AtPut(4, nullptr); }, "List index out of bounds (4)"},
        {"atinsert-past-count", [&] { Items->AtInsert(5, &stranger); },
         "List index out of bounds (5)"},
        {"atdelete-count", [&] { Items->AtDelete(4); }, "List index out of bounds (4)"},
        {"atfree-count", [&] { Items->AtFree(4); }, "List index out of bounds (4)"},
        {"exchange-second-outside", [&] { Items->Exchange(0, 4); }, "List index out of bounds (4)"},
        {"exchange-first-outside", [&] { Items->Exchange(-2, 0); },
         "List index out of bounds (-2)"},
        {"delete-stranger", [&] { Items->Delete(&stranger); }, "List index out of bounds (-1)"},
        {"free-stranger", [&] { Items->Free(&stranger); }, "List index out of bounds (-1)"},
        {"capacity-below-count", [&] { Items->SetCapacity(3); }, "List capacity out of bounds (3)"},
    };
    // The cases share one collection, so the full state is compared after each; a call that
    // changed something before throwing is caught under its own name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageOf(c.action), c.message);
        EXPECT_EQ(IdsOf(*Items), (std::vector<int>{10, 13, 11, 12}));
        EXPECT_EQ(Items->IndLastIns(), 1);
        EXPECT_FALSE(Items->FlagDelAdd);
    }
    // Must come before the end of the test, where the stranger's own destructor adds to the
    // ledger.
    EXPECT_EQ(Ledger.TotalDestroyed(), 0); // nothing freed, the stranger included
}

TEST_F(ItemCollectionTest, AnEmptyCollectionHasNoItemZero)
{
    EXPECT_EQ(MessageOf([&] { Items->At(0); }), "List index out of bounds (0)");
    // The same 0 is also reported after an insertion at the front, so the value alone does not
    // prove that an item was inserted.
    EXPECT_EQ(Items->IndLastIns(), 0);
    EXPECT_TRUE(Items->FlagDelAdd); // true from construction
    // A capacity equal to the count is accepted, even at zero; an exception here would fail the
    // test.
    Items->SetCapacity(0);
}

TEST_F(ItemCollectionTest, AtInsertPlacesBeforeTheIndexAndRemembersIt)
{
    Fill({1, 2});
    // An index equal to the count is valid and appends, giving 1, 2, 3; the insertion at 0 then
    // shifts all of them up by one.
    Items->AtInsert(2, Item(3));
    EXPECT_EQ(Items->IndLastIns(), 2);
    Items->AtInsert(0, Item(0));
    EXPECT_EQ(Items->IndLastIns(), 0);
    EXPECT_EQ(IdsOf(*Items), (std::vector<int>{0, 1, 2, 3}));
    Items->Exchange(0, 3);
    EXPECT_EQ(IdsOf(*Items), (std::vector<int>{3, 1, 2, 0}));
}

// Which operations mark the rows as changed for the next refresh.
TEST_F(ItemCollectionTest, OnlyInsertionsAndRemovalsSetFlagDelAdd)
{
    struct Case {
        const char* name;
        std::function<void()> action;
        bool setsFlag;
    };
    // Takes over items that the collection unlinks without freeing, which would otherwise leak.
    // Each pointer is stored before the removal, while At can still reach it.
    std::vector<std::unique_ptr<TTestItem>> takenBack;
    const std::vector<Case> cases = {
        {"atinsert", [&] { Items->AtInsert(0, Item(50)); }, true},
        {"insert", [&] { Items->Insert(Item(51)); }, true},
        {"insertplus", [&] { Items->InsertPlus(Item(52)); }, true},
        {"atdelete",
         [&] {
             takenBack.emplace_back(AsItem(Items->At(0)));
             Items->AtDelete(0);
         },
         true},
        {"delete",
         [&] {
             takenBack.emplace_back(AsItem(Items->At(0)));
             Items->Delete(Items->At(0));
         },
         true},
        {"atfree", [&] { Items->AtFree(0); }, true},
        {"free", [&] { Items->Free(Items->At(0)); }, true},
        {"reinsert", [&] { Items->ReInsert(); }, true},
        {"atput",
         [&] {
             // Two AtPut calls swap the first two items. The first pointer is saved before it is
             // overwritten, so both items end up held exactly once and neither is lost or freed
             // twice.
             TObject* first = Items->At(0);
             Items->AtPut(0, Items->At(1));
             Items->AtPut(1, first);
         },
         false},
        {"exchange", [&] { Items->Exchange(0, 1); }, false},
        {"pack", [&] { Items->Pack(); }, false},
        {"freenil",
         [&] {
             // Item 1 is really removed here, yet the flag stays down: FreeNil does not report its
             // removals through it. The removal test stays installed for the cases that follow,
             // which do not call FreeNil.
             Items->SetRemovalTest([](TObject* item) { return AsItem(item)->Id == 1; });
             Items->FreeNil();
         },
         false},
        {"freeall", [&] { Items->FreeAll(); }, false},
        {"deleteall",
         [&] {
             // DeleteAll forgets the pointers without freeing them, so ownership has to move
             // first.
             for (int index = 0; index < Items->Count(); ++index) {
                 takenBack.emplace_back(AsItem(Items->At(index)));
             }
             Items->DeleteAll();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees what the previous case left behind; Fill then restores three items and lowers the
        // flag, so the cases do not depend on their order.
        Items->FreeAll();
        Fill({1, 2, 3});
        c.action();
        EXPECT_EQ(Items->FlagDelAdd, c.setsFlag);
    }
}

TEST_F(ItemCollectionTest, WithoutAComparisonInsertAppendsInCallOrder)
{
    for (int id : {3, 1, 2}) {
        Items->Insert(Item(id, id));
    }
    // The number 0 would sort to the front; landing last shows that InsertPlus does not sort
    // either when no comparison is set.
    EXPECT_TRUE(Items->InsertPlus(Item(0, 0)));
    EXPECT_EQ(IdsOf(*Items), (std::vector<int>{3, 1, 2, 0}));
}

TEST_F(ItemCollectionTest, TheListPagesComparisonPutsAnEqualNumberAfterTheOthers)
{
    // This comparison answers 1 only when the held number is greater, else -1. For item 4 with
    // number 1, the held item 3 with number 1 gives -1, so the search moves on past it and stops
    // before item 1 with number 2, at index 2.
    Items->SetOrder(CompareByNumberNeverEqual);
    // ids 1..4 with numbers 2, 0, 1, 1
    Items->Insert(Item(1, 2));
    Items->Insert(Item(2, 0));
    Items->Insert(Item(3, 1));
    Items->Insert(Item(4, 1));
    EXPECT_EQ(IdsOf(*Items), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(Items->IndLastIns(), 2);
}

TEST_F(ItemCollectionTest, AnItemEqualToOneHeldIsRefusedAndStaysTheCallers)
{
    Items->SetOrder(CompareByNumber);
    for (int n : {5, 1, 3}) {
        Items->Insert(Item(n, n));
    }
    // Kept in a unique_ptr because a refused item is not adopted; if the collection held it as
    // well, it would be freed twice.
    auto twin = std::make_unique<TTestItem>(Ledger, 30, 3);
    Items->Insert(twin.get());
    EXPECT_EQ(IdsOf(*Items), (std::vector<int>{1, 3, 5}));
    // Cleared because the successful insertions raised it; only then does the next check show that
    // a refusal leaves it alone.
    Items->FlagDelAdd = false;
    EXPECT_FALSE(Items->InsertPlus(twin.get()));
    EXPECT_FALSE(Items->FlagDelAdd);
    EXPECT_EQ(Items->Count(), 3);
    EXPECT_EQ(Ledger.TimesDestroyed(30), 0);
}

TEST_F(ItemCollectionTest, InsertPlusSortsAgainAfterTheItemsChanged)
{
    Items->SetOrder(CompareByNumber);
    for (int n : {1, 2, 3}) {
        Items->Insert(Item(n, n));
    }
    // The list now holds the numbers 9, 2, 3, which are out of order. A binary search for 4 would
    // see 2 and then 3 as smaller and append item 4 last. Sorting again first gives 2, 3, 9, and 4
    // goes in before the 9.
    AsItem(Items->At(0))->N = 9; // the page renumbers item 1
    EXPECT_TRUE(Items->InsertPlus(Item(4, 4)));
    EXPECT_EQ(IdsOf(*Items), (std::vector<int>{2, 3, 4, 1}));
}

TEST_F(ItemCollectionTest, ReInsertKeepsAnItemItCannotPlace)
{
    Fill({1, 2, 3});
    // The numbers become 1, 2, 1, so under CompareByNumber item 3 counts as a duplicate of item 1
    // and cannot be inserted in order.
    AsItem(Items->At(2))->N = 1; // now equal to item 1
    Items->SetOrder(CompareByNumber);
    Items->ReInsert();
    EXPECT_EQ(IdsOf(*Items), (std::vector<int>{1, 2, 3}));
    // Now the numbers are 1, 0, 1 for items 1, 2, 3: item 2 moves to the front, and item 3, still
    // a duplicate, stays at the end.
    AsItem(Items->At(1))->N = 0;
    Items->ReInsert();
    EXPECT_EQ(IdsOf(*Items), (std::vector<int>{2, 1, 3}));
    Items.reset();
    // The item without a place of its own is still owned, so all three are freed with the
    // collection.
    EXPECT_EQ(Ledger.TotalDestroyed(), 3);
}

// The binary search compares the held item (Key1) with the key (Key2).
TEST_F(ItemCollectionTest, SearchComparesTheHeldItemFirst)
{
    Fill({10, 20, 30, 40, 50});
    std::vector<std::pair<int, int>> asked;
    Items->SetOrder([&](TObject* Key1, TObject* Key2) {
        asked.emplace_back(AsItem(Key1)->Id, AsItem(Key2)->Id);
        return CompareByNumber(Key1, Key2);
    });
    Items->Insert(Item(35, 35));
    // Of the indexes 0 to 4 the middle is 2, holding 30, which is less than 35; of 3 to 4 it is 3,
    // holding 40, which is greater. The search ends with insertion index 3 after two comparisons.
    // Swapped arguments would give pairs starting with 35.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{30, 35}, {40, 35}}));
    EXPECT_EQ(IdsOf(*Items), (std::vector<int>{10, 20, 30, 35, 40, 50}));
    EXPECT_EQ(Items->IndLastIns(), 3);
}

TEST_F(ItemCollectionTest, EveryItemIsFreedOnceAndOnlyWhenTheCollectionOwnsIt)
{
    Fill({1, 2, 3, 4, 5});
    Items->AtFree(0);
    Items->Free(Items->At(0));
    EXPECT_EQ(Ledger.TimesDestroyed(1), 1);
    EXPECT_EQ(Ledger.TimesDestroyed(2), 1);
    // From here the unique_ptr owns item 3, and Delete only unlinks it. Were it left in the
    // collection, the reset below would free it a second time.
    std::unique_ptr<TTestItem> takenBack(AsItem(Items->At(0)));
    Items->Delete(takenBack.get());
    EXPECT_EQ(Ledger.TimesDestroyed(3), 0);
    Items->AtInsert(0, nullptr); // a null pointer is skipped when freeing
    Items.reset();
    EXPECT_EQ(Ledger.TimesDestroyed(4), 1);
    EXPECT_EQ(Ledger.TimesDestroyed(5), 1);
    // Items 1, 2, 4 and 5 are gone; item 3 is still alive in takenBack.
    EXPECT_EQ(Ledger.TotalDestroyed(), 4);
}

TEST_F(ItemCollectionTest, FlagNotFreeAllHoldsOnlyForTheDestructor)
{
    Fill({1, 2});
    Items->SetFlagNotFreeAll(true);
    // An explicit FreeAll frees the items from first to last although the flag is set.
    Items->FreeAll();
    EXPECT_EQ(Items->Count(), 0);
    EXPECT_EQ(Ledger.Order, (std::vector<int>{1, 2}));

    // The flag is still set, so the destructor leaves this item to its unique_ptr; without the
    // flag it would be freed twice.
    auto kept = std::make_unique<TTestItem>(Ledger, 3, 3);
    Items->AtInsert(0, kept.get());
    Items.reset();
    EXPECT_EQ(Ledger.TimesDestroyed(3), 0);
}

TEST_F(ItemCollectionTest, FreeNilAsksFromTheLastItemAndFreesWhatIsToGo)
{
    Fill({1, 2, 3, 4});
    Items->FreeNil(); // no removal test: nothing happens
    EXPECT_EQ(Items->Count(), 4);

    std::vector<int> asked;
    Items->SetRemovalTest([&](TObject* item) {
        asked.push_back(AsItem(item)->Id);
        return AsItem(item)->Id % 2 == 0;
    });
    Items->FreeNil();
    // Each item is asked exactly once. Going backwards, the removal of 4 and then 2 shifts no item
    // that is still to be asked.
    EXPECT_EQ(asked, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(IdsOf(*Items), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ledger.Order, (std::vector<int>{4, 2}));

    Items->SetRemovalTest([](TObject*) { return true; });
    Items->FreeNil();
    EXPECT_EQ(Items->Count(), 0);
    EXPECT_EQ(Ledger.Order, (std::vector<int>{4, 2, 3, 1}));
}

TEST_F(ItemCollectionTest, PackDropsNullPointersInOrder)
{
    Fill({1, 2});
    Items->AtInsert(0, nullptr);
    // The index counts the null already at the front: null, 1, 2 becomes null, 1, null, 2.
    Items->AtInsert(2, nullptr);
    EXPECT_EQ(IdsOf(*Items), (std::vector<int>{-1, 1, -1, 2}));
    Items->Pack();
    EXPECT_EQ(IdsOf(*Items), (std::vector<int>{1, 2}));
}

TEST_F(ItemCollectionTest, SearchesAndWalksOverTheItems)
{
    int tests = 0;
    // The comma expression counts the call and then returns false, so the counter can prove that
    // an empty collection never calls the predicate.
    const auto never = [&](TObject*) { return ++tests, false; };
    EXPECT_EQ(Items->FirstThat(never), nullptr);
    EXPECT_EQ(Items->LastThat(never), nullptr);
    EXPECT_EQ(tests, 0);

    Fill({1, 2, 3, 4});
    // Matches both 2 and 4, so searching from the wrong end would return the other item.
    const auto even = [](TObject* item) { return AsItem(item)->Id % 2 == 0; };
    EXPECT_EQ(AsItem(Items->FirstThat(even))->Id, 2);
    EXPECT_EQ(AsItem(Items->LastThat(even))->Id, 4);
    EXPECT_EQ(Items->IndexOf(Items->At(2)), 2);

    // ForEach takes the number of items once: items it adds are not visited.
    std::vector<int> visited;
    // Each visit appends one item, so a loop that read the count afresh would never end. Four
    // visits add the ids 101 to 104, making eight items.
    Items->ForEach([&](TObject* item) {
        visited.push_back(AsItem(item)->Id);
        Items->AtInsert(Items->Count(), Item(100 + AsItem(item)->Id));
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Items->Count(), 8);
}

TEST(ItemCollectionDeathTest, ErrorStopsTheProgramWithTheRunTimeErrorNumber)
{
    // In this style the child process runs the test program anew up to the death statement instead
    // of continuing from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TItemCollection items;
    // EXPECT_EXIT runs the call in a child process and checks its exit code and its error output,
    // so the test program itself goes on.
    EXPECT_EXIT(items.Error(-1, 0), ::testing::ExitedWithCode(213), "Runtime error 213");
    EXPECT_EXIT(items.Error(8, 0), ::testing::ExitedWithCode(204), "Runtime error 204");
}

} // namespace
} // namespace vorsinta
