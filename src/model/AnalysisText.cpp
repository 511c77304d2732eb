#include "model/AnalysisText.h"

#include "model/FixedFormat.h"
#include "model/TextRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vorsinta {

namespace {

const std::string NoBreakSpace = "\u00a0";
const std::string Minus = "\u2212";
const std::string Dash = "\u2013"; // between the ends of a range

// Steps up to this many are "уже" few.
constexpr int FewSteps = 2;

std::string Quoted(const std::string& name)
{
    return InGuillemets(name);
}

const std::string& AlternativeName(const TAnalysisNames& names, std::size_t j)
{
    static const std::string none;
    return j < names.Alternatives.size() ? names.Alternatives[j] : none;
}

const std::string& CriterionName(const TAnalysisNames& names, std::size_t i)
{
    static const std::string none;
    return i < names.Criteria.size() ? names.Criteria[i] : none;
}

std::string Alternative(const TAnalysisNames& names, std::size_t j)
{
    return Quoted(AlternativeName(names, j));
}

std::string Criterion(const TAnalysisNames& names, std::size_t i)
{
    return Quoted(CriterionName(names, i));
}

// "«A»", "«A» и «B»", "«A», «B» и «C»".
std::string Enumeration(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) {
            text += k + 1 == items.size() ? " и " : ", ";
        }
        text += items[k];
    }
    return text;
}

std::string CriteriaText(const TAnalysisNames& names, const std::vector<std::size_t>& list)
{
    std::vector<std::string> items;
    for (std::size_t i : list) {
        items.push_back(Criterion(names, i));
    }
    return Enumeration(items);
}

std::string Fixed(long double value, int decimals, const TAnalysisNames& names)
{
    return FormatFixed(value, 0, decimals, names.DecimalSeparator);
}

// Percentage points with their sign: "+10,93", "−5,44".
std::string SignedPoints(long double points, const TAnalysisNames& names)
{
    return (points < 0 ? Minus : std::string("+")) + Fixed(std::fabs(points), 2, names);
}

// "200 000": thousands apart, never broken across lines.
std::string GroupedNumber(int64_t number)
{
    std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0) {
            text += NoBreakSpace;
        }
        text += digits[k];
    }
    return text;
}

// "в 45 %" of the verdict; a share that rounds to 0 or 100 without being it is told as such.
std::string WholePercentIn(double share, const TAnalysisNames& names)
{
    const double percent = 100.0 * share;
    const std::string rounded = Fixed(percent, 0, names);
    if (percent > 0 && rounded == "0") {
        return "менее чем в 1" + NoBreakSpace + "%";
    }
    if (percent < 100 && rounded == "100") {
        return "более чем в 99" + NoBreakSpace + "%";
    }
    return "в " + rounded + NoBreakSpace + "%";
}

std::string RobustnessVerdict(const std::optional<TRobustness>& robustness,
                              const TAnalysisNames& names)
{
    if (!robustness) {
        return "Устойчивость: считается…";
    }
    const std::string share = WholePercentIn(robustness->Keep, names);
    const bool approximate = !robustness->Exact && share.rfind("в ", 0) == 0;
    return "Устойчивость: тот же выбор " + std::string(approximate ? "примерно " : "") + share +
           " соседних матриц (оценки ±1)";
}

std::string TieText(const TAnalysis& analysis, const TAnalysisNames& names)
{
    return "Первое место делят " + AlternativesText(names, analysis.Top) + ": баллы равны.";
}

std::string ChoiceVerdict(const TAnalysis& analysis, const TAnalysisNames& names)
{
    if (analysis.Top.size() == 2) {
        // Two names of a new problem ("Альтернатива номер 1") fill the line already.
        return "Первое место делят " + AlternativesText(names, analysis.Top) + ".";
    }
    if (analysis.Top.size() > 2) {
        // The names of three and more would not fit the line; the tabs give them.
        static const std::string one = "альтернатива", few = "альтернативы", many = "альтернатив";
        const auto count = static_cast<long long>(analysis.Top.size());
        return "Первое место делят " + std::to_string(count) + " " +
               PluralForm(count, one, few, many) + ": баллы равны.";
    }
    const int steps = analysis.Flip.Steps;
    return "Другой лучший выбор — " + std::string(steps <= FewSteps ? "уже " : "") + "после " +
           StepsGenitiveText(steps);
}

std::string EditText(const TRankEdit& edit, const TAnalysisNames& names)
{
    const std::string column = edit.IsImportance()
                                   ? std::string("важность")
                                   : Alternative(names, static_cast<std::size_t>(edit.Alternative));
    return "  " + Criterion(names, edit.Criterion) + ", " + column + ": " +
           std::to_string(edit.OldRank) + " → " + std::to_string(edit.NewRank);
}

std::string SharesText(const std::vector<long double>& percent, const TAnalysisNames& names)
{
    std::string text;
    for (std::size_t j = 0; j < percent.size(); ++j) {
        text += (j > 0 ? ", " : "") + Alternative(names, j) + " " + PercentText(percent[j], names);
    }
    return text;
}

std::string RangeText(const TImportanceRange& range, const TAnalysisNames& names)
{
    std::string text = std::to_string(range.From);
    if (range.To != range.From) {
        text += Dash + std::to_string(range.To);
    }
    text += " — " + AlternativesText(names, range.Leaders);
    if (range.Leaders.size() > 1) {
        text += " поровну";
    }
    return text;
}

std::string WhatIfText(const TImportanceWhatIf& criterion, const TAnalysisNames& names)
{
    std::string text = "  " + Criterion(names, criterion.Criterion) + " (сейчас " +
                       std::to_string(criterion.Current) + "): ";
    for (std::size_t k = 0; k < criterion.Ranges.size(); ++k) {
        text += (k > 0 ? "; " : "") + RangeText(criterion.Ranges[k], names);
    }
    return text;
}

// "в 45,21 %", or "примерно в 45,2 %" for a sampled figure.
std::string ShareIn(double share, const TRobustness& robustness, const TAnalysisNames& names)
{
    const std::string figure = Fixed(100.0L * share, robustness.Exact ? 2 : 1, names);
    return std::string(robustness.Exact ? "" : "примерно ") + "в " + figure + NoBreakSpace + "%";
}

// "остаётся единственным лучшим выбором в 45,21 % таких соседних матриц, делит первое место
// в 3,09 % и уступает его в 51,70 %", leaving out the shares that are zero.
std::string RobustnessShares(const TRobustness& robustness, const TAnalysisNames& names)
{
    std::vector<std::string> parts;
    if (robustness.Keep > 0) {
        parts.push_back("остаётся единственным лучшим выбором " +
                        ShareIn(robustness.Keep, robustness, names));
    }
    if (robustness.Tie > 0) {
        parts.push_back("делит первое место " + ShareIn(robustness.Tie, robustness, names));
    }
    if (robustness.Lost > 0) {
        parts.push_back(
            std::string(robustness.Tie > 0 ? "уступает его " : "уступает первое место ") +
            ShareIn(robustness.Lost, robustness, names));
    }
    if (parts.empty()) { // only where nothing was counted
        parts.push_back("остаётся единственным лучшим выбором " +
                        ShareIn(robustness.Keep, robustness, names));
    }
    parts.front() += " таких соседних матриц";
    return Enumeration(parts);
}

std::string DominatedText(const TDominated& dominated, const TAnalysisNames& names)
{
    const std::string by = AlternativesText(names, dominated.By);
    const std::string worse = dominated.By.size() == 1 ? " и хотя бы по одному хуже"
                                                       : " и хотя бы по одному хуже каждой из них";
    return "Альтернатива " + Alternative(names, dominated.Alternative) +
           " ни по одному критерию не лучше " +
           (dominated.By.size() == 1 ? "альтернативы " : "альтернатив ") + by + worse +
           ": при любой важности критериев лучшим выбором она не станет.";
}

} // namespace

std::string AlternativesText(const TAnalysisNames& names, const std::vector<std::size_t>& list)
{
    std::vector<std::string> items;
    for (std::size_t j : list) {
        items.push_back(Alternative(names, j));
    }
    return Enumeration(items);
}

const std::string& PluralForm(long long count, const std::string& one, const std::string& few,
                              const std::string& many)
{
    const long long last = std::llabs(count) % 10;
    const long long lastTwo = std::llabs(count) % 100;
    if (lastTwo >= 11 && lastTwo <= 14) {
        return many;
    }
    if (last == 1) {
        return one;
    }
    if (last >= 2 && last <= 4) {
        return few;
    }
    return many;
}

std::string StepsText(int steps)
{
    static const std::string one = "шаг", few = "шага", many = "шагов";
    return std::to_string(steps) + " " + PluralForm(steps, one, few, many);
}

std::string StepsGenitiveText(int steps)
{
    static const std::string one = "шага", others = "шагов";
    return std::to_string(steps) + " " + PluralForm(steps, one, others, others);
}

std::string PercentText(long double percent, const TAnalysisNames& names)
{
    return Fixed(percent, 2, names) + NoBreakSpace + "%";
}

std::string NoAnalysisText(TAnalysisBar bar)
{
    switch (bar) {
    case TAnalysisBar::RankOutOfRange:
        return "Анализ возможен, когда все оценки от 1 до 10.";
    case TAnalysisBar::NoCriteria:
        return "Для анализа нужен хотя бы один критерий.";
    case TAnalysisBar::SingleAlternative:
        return "Для анализа нужны хотя бы две альтернативы.";
    case TAnalysisBar::None:
        break;
    }
    return {};
}

std::array<std::string, 2> VerdictLines(const TAnalysis& analysis,
                                        const std::optional<TRobustness>& robustness,
                                        const TAnalysisNames& names)
{
    if (analysis.Bar != TAnalysisBar::None) {
        return {NoAnalysisText(analysis.Bar), ""};
    }
    return {RobustnessVerdict(robustness, names), ChoiceVerdict(analysis, names)};
}

std::vector<std::string> WhyLines(const TAnalysis& analysis, const TAnalysisNames& names)
{
    const TWhy& why = analysis.Why;
    const std::string winner = Alternative(names, why.Winner);
    const std::string runnerUp = Alternative(names, why.RunnerUp);
    std::vector<std::string> lines;
    if (analysis.Top.size() > 1) {
        lines.push_back(TieText(analysis, names) + " Строка «Лучший выбор» называет " + winner +
                        " (" + PercentText(analysis.Percent[why.Winner], names) + ").");
    } else {
        lines.push_back("Лучший выбор — " + winner + " (" +
                        PercentText(analysis.Percent[why.Winner], names) +
                        "). Второе место — у альтернативы " + runnerUp + " (" +
                        PercentText(analysis.Percent[why.RunnerUp], names) + "), отставание " +
                        Fixed(why.GapPoints, 2, names) + " процентного пункта.");
    }
    lines.emplace_back();
    std::vector<TContribution> ordered;
    std::vector<std::size_t> equal;
    for (const TContribution& contribution : why.Contributions) {
        if (contribution.Delta == 0) {
            equal.push_back(contribution.Criterion);
        } else {
            ordered.push_back(contribution);
        }
    }
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const TContribution& a, const TContribution& b) { return a.Delta > b.Delta; });
    if (!ordered.empty()) {
        lines.push_back("Вклад критериев в разницу между ними, в процентных пунктах (плюс — в "
                        "пользу альтернативы " +
                        winner + ", минус — в пользу альтернативы " + runnerUp + "):");
    }
    for (const TContribution& contribution : ordered) {
        lines.push_back("  " + Criterion(names, contribution.Criterion) + ": " +
                        SignedPoints(contribution.Points, names));
    }
    if (!equal.empty()) {
        lines.push_back((equal.size() == 1 ? "Не различает их " : "Не различают их ") +
                        CriteriaText(names, equal) + ": у обеих одна и та же оценка.");
    }
    lines.emplace_back();
    for (const TDecisiveCriterion& decisive : why.Decisive) {
        lines.push_back("Решающий критерий " + Criterion(names, decisive.Criterion) +
                        ": без него первое место заняла бы альтернатива " +
                        Alternative(names, decisive.LeaderWithout) + ".");
    }
    if (why.Decisive.empty()) {
        lines.push_back("Решающего критерия нет: какой критерий ни убрать, первое место "
                        "останется за альтернативой " +
                        winner + ".");
    }
    std::string weights = "Веса критериев по их важности: ";
    for (std::size_t i = 0; i < why.Weights.size(); ++i) {
        weights +=
            (i > 0 ? ", " : "") + Criterion(names, i) + " — " + PercentText(why.Weights[i], names);
    }
    lines.push_back(weights + ".");
    return lines;
}

std::vector<std::string> FlipLines(const TAnalysis& analysis, const TAnalysisNames& names)
{
    const TFlip& flip = analysis.Flip;
    const std::string winner = Alternative(names, flip.Winner);
    std::vector<std::string> lines{"Шаг — изменение одной оценки на 1 в пределах от 1 до 10."};
    lines.push_back("Чтобы альтернативу " + winner + " обошла другая, достаточно " +
                    StepsGenitiveText(flip.Steps) + ":");
    for (const TRankEdit& edit : flip.Edits) {
        lines.push_back(EditText(edit, names));
    }
    lines.push_back("После этого доли: " + SharesText(flip.PercentAfter, names) +
                    "; лучший выбор — " + Alternative(names, flip.BestAfter) + ".");
    if (flip.TieSteps > 0 && flip.TieSteps < flip.Steps) {
        lines.push_back("Сравняться с " + winner + " по баллам можно уже после " +
                        StepsGenitiveText(flip.TieSteps) + ".");
    }
    lines.emplace_back();
    lines.push_back("Сколько шагов нужно каждой альтернативе, чтобы обойти " + winner + ":");
    for (std::size_t j = 0; j < flip.StepsToLead.size(); ++j) {
        if (j != flip.Winner) {
            lines.push_back("  " + Alternative(names, j) + " — " + StepsText(flip.StepsToLead[j]));
        }
    }
    lines.emplace_back();
    lines.push_back("Если менять только важность одного критерия, а остальное оставить как есть, "
                    "первое место занимает:");
    for (const TImportanceWhatIf& criterion : analysis.WhatIf) {
        lines.push_back(WhatIfText(criterion, names));
    }
    return lines;
}

std::vector<std::string> RobustnessLines(const TAnalysis& analysis,
                                         const std::optional<TRobustness>& robustness,
                                         const TAnalysisNames& names)
{
    if (!robustness) {
        return {"Устойчивость ещё считается…"};
    }
    std::vector<std::string> lines{"Если каждая оценка может сдвинуться на 1 вверх или вниз, "
                                   "альтернатива " +
                                   Alternative(names, analysis.Winner) + " " +
                                   RobustnessShares(*robustness, names) + "."};
    if (robustness->Exact) {
        lines.push_back("Подсчитано точно, по всем соседним матрицам.");
    } else {
        lines.push_back("Подсчитано по " + GroupedNumber(robustness->Samples) +
                        " случайных соседних матриц: ошибка больше 0,5 процентного пункта "
                        "возможна с вероятностью меньше 0,01" +
                        NoBreakSpace + "%.");
    }
    return lines;
}

std::vector<std::string> ChangeLines(const TAnalysis& analysis,
                                     const std::optional<TRobustness>& robustness,
                                     const TAnalysisNames& names)
{
    std::vector<std::string> lines = FlipLines(analysis, names);
    lines.emplace_back();
    for (std::string& line : RobustnessLines(analysis, robustness, names)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> RemarkLines(const TAnalysis& analysis, const TAnalysisNames& names)
{
    const TRemarks& remarks = analysis.Remarks;
    std::vector<std::string> lines;
    for (const TDominated& dominated : remarks.Dominated) {
        lines.push_back(DominatedText(dominated, names));
    }
    for (const std::vector<std::size_t>& group : remarks.Identical) {
        lines.push_back("Альтернативы " + AlternativesText(names, group) +
                        " оценены одинаково по всем критериям: их баллы всегда равны.");
    }
    for (std::size_t criterion : remarks.ConstantCriteria) {
        lines.push_back("По критерию " + Criterion(names, criterion) +
                        " все альтернативы оценены одинаково: он добавляет всем поровну, "
                        "порядка не меняет и только сближает доли.");
    }
    if (lines.empty()) {
        lines.push_back("Замечаний нет.");
    }
    return lines;
}

std::string RemarksTitle(const TAnalysis& analysis)
{
    return "Замечания (" + std::to_string(analysis.Remarks.Count()) + ")";
}

} // namespace vorsinta
