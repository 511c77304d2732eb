#include "pages/UndoCommands.h"

#include <utility>

namespace vorsinta {

// No id: a mirror is never merged into the one before, so that each entry stays one step of
// the history.
TUndoMirror::TUndoMirror(TUndoLabel label) : FLabel(std::move(label))
{
    setText(FLabel.Description);
}

} // namespace vorsinta
