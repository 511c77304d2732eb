#pragma once

#include <QWidget>
#include <functional>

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
// its own and undo its typing, not the problem's; a click on a button then takes the typing
// back (or brings it back) in full and leaves the editor open, so that the problem's steps,
// and the undone ones in particular, stay as they were. The buttons take no focus from a
// click for that reason.
//
// A page that holds a change in memory that no write has carried yet (a list page's delete)
// gives it as its pending step: the undo button offers it, and an undo first writes it as a
// step of its own and then takes that back.
//
// Construct with the page as parent and place it with setGeometry (its sizeHint is the size
// it needs); Follow the history the page shows, each time it is shown.
class TUndoButtons : public QWidget {
    Q_OBJECT

public:
    // Side by side, one above the other (as the buttons of the list pages' middle column), or
    // side by side as icons alone where room is short (the texts stay the buttons' accessible
    // names).
    enum class TLayout { Row, Column, Icons };

    // The keys act on page; the buttons lie on parent (page unless given: a panel of it).
    TUndoButtons(TUndoStacks& stacks, QWidget* page, TLayout layout = TLayout::Row,
                 QWidget* parent = nullptr);

    void Follow(TProblemHistory& history);

    // The page's change in memory: the phrase that names it (empty while there is none) and
    // the write that makes it a step. Refresh whenever it changes.
    struct TPendingStep {
        std::function<QString()> Description;
        std::function<void()> Write;
    };
    void SetPendingStep(TPendingStep pending) { FPending = std::move(pending); }
    void Refresh();

    QPushButton* UndoButton() const { return FUndo; }
    QPushButton* RedoButton() const { return FRedo; }

private:
    void Act(bool undo);
    QString PendingDescription() const;

    TUndoStacks& FStacks;
    TProblemHistory* FHistory = nullptr;
    QPushButton* FUndo;
    QPushButton* FRedo;
    QMetaObject::Connection FFollowing;
    TPendingStep FPending;
};

} // namespace vorsinta
