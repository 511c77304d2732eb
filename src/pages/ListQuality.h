#pragma once

#include "pages/NameList.h"

namespace vorsinta {

// The criteria page: the qualities by which the alternatives are compared, kept in section
// Qual of the current problem as Q_0, Q_1, ... and Count. Backward leads to the alternatives
// page, forward to the evaluation page.
class TFormListQuality : public TFormNameList {
    Q_OBJECT

public:
    explicit TFormListQuality(QWidget* parent = nullptr);

protected:
    // Saves the list and rebuilds the stored judgements for the present counts.
    void SaveForNextPage() override;
};

} // namespace vorsinta
