#pragma once

#include <QLineEdit>

namespace vorsinta {

class TStGCollect;

// The borderless edit box that TStGCollect lays over its current cell while a cell is edited;
// it sits on the grid's cell area (its viewport).
//
// It keeps every key to itself, so that the grid receives none while an edit runs, and hands
// its characters and its loss of focus to the grid (GEKeyPress, GEExit). Once the grid has taken
// its text it is detached and does nothing more, so that its own focus handling can finish
// safely before it is destroyed.
class TInPlaceEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit TInPlaceEditor(TStGCollect* grid);

    // Cuts the editor off from the grid: its keys and its loss of focus no longer reach it.
    void Detach();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TStGCollect* FGrid;
};

} // namespace vorsinta
