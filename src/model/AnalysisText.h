#pragma once

#include "model/Analysis.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vorsinta {

// The Russian texts of the analysis, one home for the page and the report: the verdict's two
// lines and the texts of the tabs "Почему", "Что изменит выбор" and "Замечания".
//
// Names stand in «»; figures that were sampled are told as approximate.

// The names the texts speak of, and the decimal separator of the user's locale.
struct TAnalysisNames {
    std::vector<std::string> Alternatives;
    std::vector<std::string> Criteria;
    std::string DecimalSeparator = ",";
};

// The form of a noun for a count by the Russian rules: 1, 21 one; 2-4, 22-24 few; 0, 5-20 many.
const std::string& PluralForm(long long count, const std::string& one, const std::string& few,
                              const std::string& many);

// The alternatives' names in «», in the list's order: "«A»", "«A» и «B»", "«A», «B» и «C»".
std::string AlternativesText(const TAnalysisNames& names, const std::vector<std::size_t>& list);

// "1 шаг", "3 шага", "5 шагов".
std::string StepsText(int steps);
// "1 шага", "3 шагов": after "после", "достаточно".
std::string StepsGenitiveText(int steps);

// The two lines below the matrix, short enough to fit beside the page's buttons: the
// robustness, then the steps to another best choice or the tie at the top. A matrix that cannot be
// analysed gives its reason and an empty line; a robustness not yet computed is told as being
// counted.
std::array<std::string, 2> VerdictLines(const TAnalysis& analysis,
                                        const std::optional<TRobustness>& robustness,
                                        const TAnalysisNames& names);

// The reason a matrix cannot be analysed ("Анализ возможен, когда все оценки от 1 до 10.").
std::string NoAnalysisText(TAnalysisBar bar);

// The texts of the tabs, line by line. They expect an analysis without a bar.
std::vector<std::string> WhyLines(const TAnalysis& analysis, const TAnalysisNames& names);
std::vector<std::string> ChangeLines(const TAnalysis& analysis,
                                     const std::optional<TRobustness>& robustness,
                                     const TAnalysisNames& names);
// The two parts of ChangeLines, which the report shows under headings of their own: the
// smallest change and the importance what-if, then the robustness.
std::vector<std::string> FlipLines(const TAnalysis& analysis, const TAnalysisNames& names);
std::vector<std::string> RobustnessLines(const TAnalysis& analysis,
                                         const std::optional<TRobustness>& robustness,
                                         const TAnalysisNames& names);
std::vector<std::string> RemarkLines(const TAnalysis& analysis, const TAnalysisNames& names);

// "Замечания (2)".
std::string RemarksTitle(const TAnalysis& analysis);

// The share as the texts give it: "45,08 %".
std::string PercentText(long double percent, const TAnalysisNames& names);

} // namespace vorsinta
