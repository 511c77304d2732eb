#pragma once

#include <memory>

namespace vorsinta {

class TFormInit;
class TFormListAlt;
class TFormListProblem;
class TFormListQuality;
class TFormSol2010;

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

    std::unique_ptr<TFormInit> FormInit; // the main window, shown first
    std::unique_ptr<TFormListAlt> FormListAlt;
    std::unique_ptr<TFormListProblem> FormListProblem;
    std::unique_ptr<TFormSol2010> FormSol2010;
    std::unique_ptr<TFormListQuality> FormListQuality;

private:
    void LinkPages();
};

} // namespace vorsinta
