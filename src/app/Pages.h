#pragma once

#include <memory>

namespace vorsinta {

class TFormInit;
class TFormListProblem;

// Every page of the program, created once in the order of start-up and kept until the end,
// and the one place that says which page follows which:
//
//   introduction -> problems -> alternatives -> criteria -> evaluation matrix
//
// A page knows only its links (TPageLinks); LinkPages fills them in. A page whose link is
// still empty stays where it is when its command would move on.
class TPages {
public:
    // Creates the pages in the start-up order, each running its FormCreate, and links them.
    // Nothing is shown yet.
    TPages();
    ~TPages();
    TPages(const TPages&) = delete;
    TPages& operator=(const TPages&) = delete;

    std::unique_ptr<TFormInit> FormInit;  // the main window, shown first
    std::unique_ptr<TFormListProblem> FormListProblem;

private:
    void LinkPages();
};

}  // namespace vorsinta
