#pragma once

#include <QWidget>

class QPushButton;
class QShortcut;

namespace vorsinta {

class TProblemHistory;
class TUndoStacks;

// The buttons "Отменить" and "Вернуть" of a page that edits, and its keys: Ctrl+Z for undo,
// Ctrl+Shift+Z and Ctrl+Y for redo (and whatever else the desktop binds to them), acting
// while the keyboard focus is anywhere on the page.
//
// A button is disabled when there is nothing to undo or redo, and its hint says what it would
// do. While a line edit of the page has the focus (a cell's editor of a grid), the keys are
// its own and undo its typing, not the problem's.
//
// Construct with the page as parent and place it with setGeometry (its sizeHint is the size
// it needs); Follow the history the page shows, each time it is shown.
class TUndoButtons : public QWidget {
    Q_OBJECT

public:
    // Side by side, one above the other (as the buttons of the list pages' middle column), or
    // side by side as icons alone where room is short (the texts stay the buttons' accessible
    // names).
    enum class ELayout { Row, Column, Icons };

    // The keys act on page; the buttons lie on parent (page unless given: a panel of it).
    TUndoButtons(TUndoStacks& stacks, QWidget* page, ELayout layout = ELayout::Row,
                 QWidget* parent = nullptr);

    void Follow(TProblemHistory& history);

    QPushButton* UndoButton() const { return FUndo; }
    QPushButton* RedoButton() const { return FRedo; }

private:
    void Act(bool undo);
    void Refresh();

    TUndoStacks& FStacks;
    TProblemHistory* FHistory = nullptr;
    QPushButton* FUndo;
    QPushButton* FRedo;
    QMetaObject::Connection FFollowing;
};

} // namespace vorsinta
