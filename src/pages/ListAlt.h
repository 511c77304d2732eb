#pragma once

#include "pages/NameList.h"

namespace vorsinta {

// The alternatives page: the options among which the user chooses, kept in section Alt of the
// current problem as A_0, A_1, ... and Count. Backward leads to the problems page, forward
// to the criteria page.
class TFormListAlt : public TFormNameList {
    Q_OBJECT

public:
    explicit TFormListAlt(QWidget* parent = nullptr);
};

} // namespace vorsinta
