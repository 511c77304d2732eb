#pragma once

#include <QLineEdit>
#include <functional>

namespace vorsinta {

// The borderless edit box that the collection grid lays over its current cell while a cell is
// edited; it sits on the grid's cell area (its viewport).
//
// It keeps every key to itself, so that the grid receives none while an edit runs, and hands
// its characters and its loss of focus to the grid's handlers. Once the grid has taken its text
// it is detached and does nothing more, so that its own focus handling can finish safely
// before it is destroyed.
class TInPlaceEditor : public QLineEdit {
    Q_OBJECT

public:
    // May change the character typed, or make it null to swallow it.
    using TCharacterHandler = std::function<void(QLineEdit* Sender, QChar& Key)>;
    // The focus has moved to another control of the window.
    using TExitHandler = std::function<void(QLineEdit* Sender)>;

    TInPlaceEditor(QWidget* cellArea, TCharacterHandler onCharacter, TExitHandler onExit);

    // Cuts the editor off from the grid: its keys and its loss of focus no longer reach it.
    void Detach();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TCharacterHandler FOnCharacter;
    TExitHandler FOnExit;
};

} // namespace vorsinta
