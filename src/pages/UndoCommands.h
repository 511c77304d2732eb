#pragma once

#include "storage/ProblemFile.h"
#include "storage/UndoStep.h"

#include <QString>
#include <QUndoCommand>

namespace vorsinta {

// Where a step changed the problem, so that the page can make it current after an undo or
// redo and the user sees what came back.
struct TChangedPlace {
    enum class TKind {
        None, // the problems page: the file the step touched tells it (TRestoredChange::File)
        Item, // a list page: row Index of List
        Rank  // the matrix page: Cell
    };
    TKind Kind = TKind::None;
    TNameList List = TNameList::Alternatives;
    int Index = -1;
    TRankCell Cell;

    static TChangedPlace OfItem(TNameList list, int index)
    {
        TChangedPlace place;
        place.Kind = TKind::Item;
        place.List = list;
        place.Index = index;
        return place;
    }
    static TChangedPlace OfRank(const TRankCell& cell)
    {
        TChangedPlace place;
        place.Kind = TKind::Rank;
        place.Cell = cell;
        return place;
    }
};

// A user's action as undo shows it: the phrase of the hints (see UndoTexts.h) and the place.
struct TUndoLabel {
    QString Description;
    TChangedPlace Place;
};

// The entry of one step on a QUndoStack. The step itself lives in the problem's history, and
// undo runs there first; the stack only follows, so that it holds the hints and tells the
// buttons when they change. Its undo and redo therefore change nothing: in particular the redo
// that QUndoStack::push runs at once writes nothing a second time.
class TUndoMirror : public QUndoCommand {
public:
    explicit TUndoMirror(TUndoLabel label);

    const TUndoLabel& Label() const { return FLabel; }

    void undo() override {}
    void redo() override {}

private:
    TUndoLabel FLabel;
};

} // namespace vorsinta
