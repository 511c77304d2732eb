#pragma once

#include "pages/Start.h"

namespace vorsinta {

// The criteria page: the qualities by which the alternatives are compared, kept in section
// Qual of the current problem as Q_0, Q_1, ... and Count.
//
// The list is read afresh at every show and the whole section is written back after every
// finished name edit and when the page is left; going forward needs 2 to 9 criteria.
class TFormListQuality : public TFormStart {
    Q_OBJECT

public:
    explicit TFormListQuality(QWidget* parent = nullptr);

    // Adds "Критерий номер <k+1>" and opens the editor at the end of that name.
    void ButInsertClick() override;
    // Opens the editor on the selected name; nothing on an empty list.
    void ButEditClick() override;
    // Saves without a check and shows the alternatives page.
    void PrevExecute() override;
    // The forward button runs ButNextClick.
    void NextExecute() override { ButNextClick(); }
    // With 2 to 9 criteria saves, rebuilds the stored judgements for the present counts and
    // shows the evaluation page; otherwise says why not.
    void ButNextClick();

    // Only the name column is edited.
    bool StGListTestEdit(TStGCollect* Sender, int ACol, int ARow);
    // Stores the trimmed text as the name of the item at ARow and saves the list. A text typed
    // on the blank row of an empty list becomes the first item, as if added and named so.
    void StGListInGrid(QLineEdit* Sender, int ACol, int ARow, const QString& St);

protected:
    void FormShow() override;

private:
    void LoadCriteria();
    void SaveCriteria();
};

} // namespace vorsinta
