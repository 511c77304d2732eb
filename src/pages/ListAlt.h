#pragma once

#include "pages/Start.h"

namespace vorsinta {

// The alternatives page: the options among which the user chooses, kept in section Alt of the
// current problem as A_0, A_1, ... and Count.
//
// The list is read afresh at every show and the whole section is written back after every
// finished name edit and when the page is left; going forward needs 2 to 9 alternatives.
class TFormListAlt : public TFormStart {
    Q_OBJECT

public:
    explicit TFormListAlt(QWidget* parent = nullptr);

    // Adds "Альтернатива номер <k+1>" and opens the editor at the end of that name.
    void ButInsertClick() override;
    // Opens the editor on the selected name; nothing on an empty list.
    void ButEditClick() override;
    // Saves without a check and shows the problems page.
    void PrevExecute() override;
    // With 2 to 9 alternatives saves and shows the criteria page; otherwise says why not.
    void NextExecute() override;

    // Only the name column is edited.
    bool StGListTestEdit(TStGCollect* Sender, int ACol, int ARow);
    // Stores the trimmed text as the name of the item at ARow and saves the list. A text typed
    // on the blank row of an empty list becomes the first item, as if added and named so.
    void StGListInGrid(QLineEdit* Sender, int ACol, int ARow, const QString& St);

protected:
    void FormShow() override;

private:
    void LoadAlternatives();
    void SaveAlternatives();
};

} // namespace vorsinta
