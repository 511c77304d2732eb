#pragma once

#include "model/TObject.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace vorsinta {

// Raised by an item collection for a bad index or capacity, with the list's own message
// ("List index out of bounds (%d)", "List capacity out of bounds (%d)").
class EListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plain tests and actions over single items (FirstThat, LastThat, ForEach, FreeNil).
using TItemTest = std::function<bool(TObject* Item)>;
using TItemAction = std::function<void(TObject* Item)>;
// The order of two items: negative, zero or positive as Key1 goes before, with or after Key2.
using TItemOrder = std::function<int(TObject* Key1, TObject* Key2)>;

// The ordered collection of items behind the collection grid: pointers to items that it owns
// and frees, kept in the order its owner gives, with no knowledge of how they are shown.
class TItemCollection {
public:
    TItemCollection() = default;
    // Frees every item unless FlagNotFreeAll is set.
    virtual ~TItemCollection();
    TItemCollection(const TItemCollection&) = delete;
    TItemCollection& operator=(const TItemCollection&) = delete;

    int Count() const;
    // The item at Index; "List index out of bounds (%d)" outside 0 .. Count - 1.
    TObject* At(int Index) const;
    // Replaces the pointer at Index; the former item is neither freed nor reported.
    void AtPut(int Index, TObject* Item);
    // Inserts Item before Index (Index = Count appends); sets IndLastIns and FlagDelAdd.
    void AtInsert(int Index, TObject* Item);
    // Removes the pointer at Index without freeing the item (the caller takes it back).
    void AtDelete(int Index);
    // Frees the item at Index and removes it.
    void AtFree(int Index);
    // Removes Item without freeing it; the index error for -1 when it is not held.
    void Delete(TObject* Item);
    // Removes Item and frees it.
    void Free(TObject* Item);
    // Empties the collection without freeing any item.
    void DeleteAll();
    // Frees every item, from index 0 upwards, and empties the collection (whatever
    // FlagNotFreeAll says).
    void FreeAll();
    // Removes and frees every item for which the removal test answers true, asking from the
    // last item; nothing without a test.
    void FreeNil();
    // Frees Item unless it is null; the collection frees items only through here (FreeNil aside).
    virtual void FreeItem(TObject* Item);
    // The first index holding exactly Item, or -1.
    virtual int IndexOf(TObject* Item) const;
    // Ordered insertion through the order; appends when none is set. An item that compares
    // equal to one held is not inserted and stays the caller's; IndLastIns tells where an
    // inserted item went.
    virtual void Insert(TObject* Item);
    // Ordered insertion that answers false (and changes nothing) for an item equal to one held;
    // after an insertion the whole collection is sorted again (ReInsert).
    bool InsertPlus(TObject* Item);
    // Puts every item back through Insert, sorting the collection again.
    void ReInsert();
    TObject* FirstThat(const TItemTest& Test) const;
    TObject* LastThat(const TItemTest& Test) const;
    // Calls Action for every item from index 0; the number of items is taken once, before.
    void ForEach(const TItemAction& Action) const;
    // Removes the null pointers, keeping the order of the others.
    void Pack();
    // Reserves room; "List capacity out of bounds (%d)" below Count.
    void SetCapacity(int NewCapacity);
    // Swaps two pointers.
    void Exchange(int Ind1, int Ind2);
    // The index at which AtInsert last inserted (0 after construction).
    int IndLastIns() const;
    // The run-time stop: ends the program with the exit code 212 - Code (Code -1 gives 213)
    // after writing "Runtime error N" to the standard error. No operation of the list calls it.
    [[noreturn]] virtual void Error(int Code, int Info);

    // The order Insert keeps; without one Insert appends.
    void SetOrder(TItemOrder Order) { FOrder = std::move(Order); }
    // Which items FreeNil removes.
    void SetRemovalTest(TItemTest Test) { FRemovalTest = std::move(Test); }
    // When set, the destructor leaves the items alone.
    bool FlagNotFreeAll() const { return FNotFree; }
    void SetFlagNotFreeAll(bool NotFree) { FNotFree = NotFree; }

    // True when items have been inserted or removed since the owner last showed them all.
    bool FlagDelAdd = true;

protected:
    // Binary search for Key through the order: true with Index at an equal item, else false
    // with Index where Key belongs.
    virtual bool Search(TObject* Key, int& Index);

    std::vector<TObject*> List;
    int IndLastInsert = 0;

private:
    void CheckIndex(int Index, int Limit) const;

    TItemOrder FOrder;
    TItemTest FRemovalTest;
    bool FNotFree = false;
};

} // namespace vorsinta
