#pragma once

#include "grid/ItemCollection.h"

#include <map>
#include <string>
#include <vector>

namespace vorsinta::gridtest {

// Counts how often each test item is destroyed, so that a test sees every item freed once.
class TLedger {
public:
    void Destroyed(int id) { ++FDestroyed[id]; }
    int TimesDestroyed(int id) const
    {
        const auto found = FDestroyed.find(id);
        return found == FDestroyed.end() ? 0 : found->second;
    }
    int TotalDestroyed() const
    {
        int total = 0;
        for (const auto& [id, times] : FDestroyed) {
            total += times;
        }
        return total;
    }
    // The ids in the order of their destruction.
    std::vector<int> Order;

private:
    std::map<int, int> FDestroyed;
};

// An item of a list page, as far as the collection is concerned: a number, a name and its ledger.
class TTestItem : public TObject {
public:
    TTestItem(TLedger& ledger, int id, int n, std::string name = {})
        : Id(id), N(n), Name(std::move(name)), FLedger(ledger)
    {
    }
    ~TTestItem() override
    {
        FLedger.Destroyed(Id);
        FLedger.Order.push_back(Id);
    }

    int Id;
    int N;
    std::string Name;

private:
    TLedger& FLedger;
};

inline TTestItem* AsItem(TObject* item)
{
    return static_cast<TTestItem*>(item);
}

// The ids of the collection's items in order (-1 for a null pointer).
inline std::vector<int> IdsOf(const TItemCollection& grid)
{
    std::vector<int> ids;
    for (int index = 0; index < grid.Count(); ++index) {
        ids.push_back(grid.At(index) ? AsItem(grid.At(index))->Id : -1);
    }
    return ids;
}

// The comparison of the list pages: never equal, so an item goes after every item of a number
// not greater than its own.
inline int CompareByNumberNeverEqual(TObject* Key1, TObject* Key2)
{
    return AsItem(Key1)->N > AsItem(Key2)->N ? 1 : -1;
}

// A three-way comparison by number that reports equal numbers as equal.
inline int CompareByNumber(TObject* Key1, TObject* Key2)
{
    return AsItem(Key1)->N < AsItem(Key2)->N ? -1 : AsItem(Key1)->N > AsItem(Key2)->N ? 1 : 0;
}

} // namespace vorsinta::gridtest
