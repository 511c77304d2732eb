#include "grid/InPlaceEditor.h"

#include "platform/Application.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace vorsinta {

namespace {

// The character a key gives, as the grid's character handler sees it: a printable character,
// or the carriage return for both Enter keys; null for the keys that give none.
QChar CharacterOf(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        return u'\r';
    }
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        return {};
    }
    return text.at(0);
}

} // namespace

// The editor lives on the grid's cell area, like the cells: it is clipped where they are and
// moves with them when the grid scrolls, so that it always covers the cell it edits.
TInPlaceEditor::TInPlaceEditor(QWidget* cellArea, TCharacterHandler onCharacter,
                               TExitHandler onExit)
    : QLineEdit(cellArea), FOnCharacter(std::move(onCharacter)), FOnExit(std::move(onExit))
{
}

void TInPlaceEditor::Detach()
{
    FOnCharacter = nullptr;
    FOnExit = nullptr;
}

void TInPlaceEditor::keyPressEvent(QKeyEvent* event)
{
    QChar character = CharacterOf(*event);
    if (FOnCharacter && !character.isNull()) {
        const QChar typed = character;
        // Enter ends the edit inside the handler, which detaches the editor meanwhile.
        const TCharacterHandler onCharacter = FOnCharacter;
        Guarded([&] { onCharacter(this, character); });
        if (character.isNull()) {
            event->accept();
            return;
        }
        if (character != typed) {
            insert(QString(character));
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
    // Keys the edit box has no use for (Esc, the vertical arrows, paging) stop here: the grid
    // must not move its current cell under an open edit.
    event->accept();
}

void TInPlaceEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another window, or a pop-up menu taking the focus for a moment, leaves the
    // edit open; only the focus moving to another control of the window ends it.
    const Qt::FocusReason reason = event->reason();
    if (!FOnExit || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        return;
    }
    // The handler detaches the editor, which empties FOnExit while it runs.
    const TExitHandler onExit = FOnExit;
    Guarded([&] { onExit(this); });
}

} // namespace vorsinta
