/*
 * Builds the rows of a small fixed problem, owned through FOwned and lent out as raw pointers in
 * FRows.
 */
#include "testkit/WorkedProblem.h"

namespace vorsinta::testkit {

TWorkedProblem::TWorkedProblem()
{
    struct TRow {
        const char* Name;
        int32_t Importance;
        std::vector<int32_t> Ranks;
    };
    const std::vector<TRow> rows = {
        {"Стоимость", 1, {3, 2, 1}}, {"Дорога до работы", 2, {1, 3, 4}}, {"Тишина", 4, {5, 2, 1}}};
    for (const TRow& row : rows) {
        FOwned.push_back(std::make_unique<TSolElem>(row.Name));
        FOwned.back()->IndexQ = row.Importance;
        for (std::size_t j = 0; j < row.Ranks.size(); ++j) {
            FOwned.back()->IndexA[j] = row.Ranks[j];
        }
        // The element lives on the heap, so this pointer stays valid when FOwned grows and moves
        // its unique_ptrs.
        FRows.push_back(FOwned.back().get());
    }
}

} // namespace vorsinta::testkit
