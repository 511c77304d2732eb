#pragma once

#include "model/Analysis.h"
#include "model/AnalysisText.h"

#include <optional>
#include <string>

namespace vorsinta {

// The short text a screen reader speaks when the result changes: the best choice with its
// share and the robustness, as one or two sentences.
//
//     Лучший выбор: «Домик в деревне», 45,08 %. Устойчивость 45 %.
//
// A tie at the top is told as such, since the line "Лучший выбор" then names the first of
// equals by list order; a robustness not yet counted is left out, and a matrix that cannot be
// analysed gives its reason. The texts go through Translate.
std::string ResultAnnouncement(const TAnalysis& analysis,
                               const std::optional<TRobustness>& robustness,
                               const TAnalysisNames& names);

} // namespace vorsinta
