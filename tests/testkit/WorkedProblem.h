#pragma once

#include "model/TSolElem.h"

#include <memory>
#include <string>
#include <vector>

namespace vorsinta::testkit {

// The flat problem of the README's matrix: importance 1, 2, 4; "Стоимость" 3, 2, 1;
// "Дорога до работы" 1, 3, 4; "Тишина" 5, 2, 1 for "Квартира в центре", "Большая квартира"
// and "Домик в деревне". Its rows are owned here, as the grid owns them in the program.
class TWorkedProblem {
public:
    TWorkedProblem();

    const std::vector<TSolElem*>& Rows() const { return FRows; }
    const std::vector<std::string>& Alternatives() const { return FAlternatives; }

private:
    std::vector<std::unique_ptr<TSolElem>> FOwned;
    std::vector<TSolElem*> FRows;
    std::vector<std::string> FAlternatives = {"Квартира в центре", "Большая квартира",
                                              "Домик в деревне"};
};

} // namespace vorsinta::testkit
