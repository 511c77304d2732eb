/*
 * Keeps a vector of item pointers and deletes the items on destruction unless told to leave them.
 * Access by index passes through CheckIndex, which throws EListError before the list changes;
 * Delete and Free rely on it to reject an item that is not held. Sorted insertion runs from Insert
 * or InsertPlus through Search to AtInsert. Search presumes a list already sorted by the current
 * order, so a new order, or changed keys in held items, calls for ReInsert before the next search.
 */
#include "grid/ItemCollection.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vorsinta {

TItemCollection::~TItemCollection()
{
    if (!FNotFree) {
        // During destruction the virtual FreeItem resolves to this class's version, so a derived
        // override does not run here.
        FreeAll();
    }
}

int TItemCollection::Count() const
{
    return static_cast<int>(List.size());
}

TObject* TItemCollection::At(int Index) const
{
    CheckIndex(Index, Count() - 1);
    return List[static_cast<size_t>(Index)];
}

void TItemCollection::AtPut(int Index, TObject* Item)
{
    CheckIndex(Index, Count() - 1);
    List[static_cast<size_t>(Index)] = Item;
}

void TItemCollection::AtInsert(int Index, TObject* Item)
{
    CheckIndex(Index, Count());
    // The limit above is Count(), not Count() - 1, because inserting at the end is allowed.
    List.insert(List.begin() + Index, Item);
    IndLastInsert = Index;
    FlagDelAdd = true;
}

void TItemCollection::AtDelete(int Index)
{
    CheckIndex(Index, Count() - 1);
    List.erase(List.begin() + Index);
    FlagDelAdd = true;
}

void TItemCollection::AtFree(int Index)
{
    TObject* item = At(Index);
    FreeItem(item);
    AtDelete(Index);
}

void TItemCollection::Delete(TObject* Item)
{
    AtDelete(IndexOf(Item));
}

void TItemCollection::Free(TObject* Item)
{
    // Removal comes first: for an item not held, IndexOf gives -1 and the exception leaves before
    // anything is deleted.
    Delete(Item);
    FreeItem(Item);
}

void TItemCollection::DeleteAll()
{
    List.clear();
}

void TItemCollection::FreeAll()
{
    for (TObject* item : List) {
        FreeItem(item);
    }
    List.clear();
}

void TItemCollection::FreeNil()
{
    if (!FRemovalTest) {
        return;
    }
    // Going backwards, an erase shifts only items already tested: removing index 3 of 5 moves item
    // 4 into slot 3, and the walk goes on at 2.
    for (int index = Count() - 1; index >= 0; --index) {
        TObject* item = List[static_cast<size_t>(index)];
        if (FRemovalTest(item)) {
            delete item;
            List.erase(List.begin() + index);
        }
    }
}

void TItemCollection::FreeItem(TObject* Item)
{
    delete Item;
}

int TItemCollection::IndexOf(TObject* Item) const
{
    const auto found = std::find(List.begin(), List.end(), Item);
    return found == List.end() ? -1 : static_cast<int>(found - List.begin());
}

void TItemCollection::Insert(TObject* Item)
{
    if (!FOrder) {
        AtInsert(Count(), Item);
        return;
    }
    int index = 0;
    if (!Search(Item, index)) {
        AtInsert(index, Item);
    }
}

bool TItemCollection::InsertPlus(TObject* Item)
{
    if (!FOrder) {
        AtInsert(Count(), Item);
        return true;
    }
    int index = 0;
    if (Search(Item, index)) {
        return false;
    }
    AtInsert(index, Item);
    ReInsert();
    return true;
}

void TItemCollection::ReInsert()
{
    // Insert searches List itself, so the items are read from a copy while List is rebuilt from
    // empty.
    const std::vector<TObject*> former = List;
    List.clear();
    List.reserve(former.size());
    for (TObject* item : former) {
        const int before = Count();
        Insert(item);
        // An item that Insert keeps out, being equal to one already put back, still belongs
        // to the collection: it goes to the end rather than being lost.
        if (Count() == before) {
            AtInsert(Count(), item);
        }
    }
}

TObject* TItemCollection::FirstThat(const TItemTest& Test) const
{
    for (TObject* item : List) {
        if (Test(item)) {
            return item;
        }
    }
    return nullptr;
}

TObject* TItemCollection::LastThat(const TItemTest& Test) const
{
    for (auto item = List.rbegin(); item != List.rend(); ++item) {
        if (Test(*item)) {
            return *item;
        }
    }
    return nullptr;
}

void TItemCollection::ForEach(const TItemAction& Action) const
{
    // Items that Action appends are not visited; Action must not shorten the list, as the indexes
    // up to this count are still read.
    const int count = Count();
    for (int index = 0; index < count; ++index) {
        Action(List[static_cast<size_t>(index)]);
    }
}

void TItemCollection::Pack()
{
    List.erase(std::remove(List.begin(), List.end(), nullptr), List.end());
}

void TItemCollection::SetCapacity(int NewCapacity)
{
    // This also stops a negative capacity before the cast to size_t.
    if (NewCapacity < Count()) {
        throw EListError("List capacity out of bounds (" + std::to_string(NewCapacity) + ")");
    }
    List.reserve(static_cast<size_t>(NewCapacity));
}

void TItemCollection::Exchange(int Ind1, int Ind2)
{
    CheckIndex(Ind1, Count() - 1);
    CheckIndex(Ind2, Count() - 1);
    std::swap(List[static_cast<size_t>(Ind1)], List[static_cast<size_t>(Ind2)]);
}

int TItemCollection::IndLastIns() const
{
    return IndLastInsert;
}

void TItemCollection::Error(int Code, int)
{
    const int number = 212 - Code;
    std::fprintf(stderr, "Runtime error %d\n", number);
    std::fflush(stderr);
    // _Exit runs no destructors or atexit handlers.
    std::_Exit(number);
}

// Needs FOrder set, which both callers check first. With 10, 20, 30, 40 and key 25, middle 1 moves
// low to 2, middle 2 moves high to 1, and Index becomes 2, the slot before 30.
bool TItemCollection::Search(TObject* Key, int& Index)
{
    int low = 0;
    int high = Count() - 1;
    bool found = false;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int order = FOrder(List[static_cast<size_t>(middle)], Key);
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
            if (order == 0) {
                found = true;
                // Low now exceeds high, so the loop ends at this match; among several equal items
                // it need not be the first.
                low = middle;
            }
        }
    }
    Index = low;
    return found;
}

void TItemCollection::CheckIndex(int Index, int Limit) const
{
    // On an empty list a Limit of Count() - 1 is -1, so even index 0 is refused.
    if (Index < 0 || Index > Limit) {
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    }
}

} // namespace vorsinta
