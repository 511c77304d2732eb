#pragma once

#include <QObject>
#include <memory>

namespace vorsinta {

class TFormInit;
class TFormListAlt;
class TFormListProblem;
class TFormListQuality;
class TFormSol2010;
class TUndoStacks;

// Every page of the program, created once in the order of start-up and kept until the end,
// and the one place that says which page follows which:
//
//   introduction -> problems -> alternatives -> criteria -> evaluation matrix
//
// A page knows only its links (TPageLinks); LinkPages fills them in. A page whose link is
// still empty stays where it is when its command would move on.
//
// The program creates the introduction page first and the others once it has been painted,
// so that the first window appears without waiting for pages the user cannot reach yet.
class TPages {
public:
    // Creates the pages in the start-up order, each running its FormCreate, and links them.
    // Nothing is shown yet.
    TPages();
    struct TIntroductionOnly {};
    // Creates the introduction page only; BuildOtherPages creates the others.
    explicit TPages(TIntroductionOnly);
    ~TPages();
    TPages(const TPages&) = delete;
    TPages& operator=(const TPages&) = delete;

    // The undo history of the run, handed to the pages that edit; it outlives them.
    std::unique_ptr<TUndoStacks> UndoStacks;
    std::unique_ptr<TFormInit> FormInit; // the main window, shown first
    std::unique_ptr<TFormListAlt> FormListAlt;
    std::unique_ptr<TFormListProblem> FormListProblem;
    std::unique_ptr<TFormSol2010> FormSol2010;
    std::unique_ptr<TFormListQuality> FormListQuality;

    // Creates the pages not created yet, in the start-up order, and links them all.
    void BuildOtherPages();
    // Has the other pages built as soon as the introduction page has first been painted, and at
    // the latest when it moves on.
    void BuildOtherPagesAfterFirstPaint();

private:
    void LinkPages();

    std::unique_ptr<QObject> FFirstPaintHook;
};

} // namespace vorsinta
