/*
 * Turns a finished TAnalysis, and the robustness figure that may come later, into Russian
 * sentences: two verdict lines, the reasons for the win, what would change it, and the remarks
 * with their title. Nothing here computes a score; the functions pick a wording from counts, flags
 * and zero tests, and round only while writing. Helpers in the unnamed namespace quote names, join
 * lists and format numbers, and the functions after it assemble them into lines. Of the line
 * builders VerdictLines alone checks Bar, so the others need an analysis whose Bar is None.
 * Sentences pass through Translate before WithArguments fills in the values, which lets a
 * translation move the placeholders.
 */
#include "model/AnalysisText.h"

#include "model/FixedFormat.h"
#include "model/TextRules.h"
#include "model/Translate.h"

#include <algorithm>
#include <cmath>

namespace vorsinta {

namespace {

// Put before a percent sign and between groups of thousands, so that a figure is never split at a
// line end.
const std::string NoBreakSpace = "\u00a0";
// The typographic minus U+2212, written in place of the ASCII hyphen.
const std::string Minus = "\u2212";
const std::string Dash = "\u2013"; // between the ends of a range

// Steps up to this many are "уже" few.
constexpr int FewSteps = 2;

// An index past the end of the names gives an empty name instead of an out-of-range read, so a
// list of names shorter than the matrix does no harm here.
const std::string& AlternativeName(const TAnalysisNames& names, std::size_t j)
{
    // Static because the function returns a reference: an ordinary local would be gone by the time
    // the caller reads it.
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
    return InGuillemets(AlternativeName(names, j));
}

std::string Criterion(const TAnalysisNames& names, std::size_t i)
{
    return InGuillemets(CriterionName(names, i));
}

// "«A»", "«A» и «B»", "«A», «B» и «C»".
std::string Enumeration(const std::vector<std::string>& items)
{
    // Stays empty for an empty list. The first item is tested before the last one, so a single
    // item comes out alone, without a conjunction.
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k == 0) {
            text = items[k];
        } else if (k + 1 == items.size()) {
            // All that is joined so far becomes %1: for three items the text is "«A»", then "«A»,
            // «B»", and this step makes "«A», «B» и «C»".
            text = WithArguments(Translate("AnalysisText", "%1 и %2"), {text, items[k]});
        } else {
            text += ", " + items[k];
        }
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
    // The sign comes from the unrounded value and only the magnitude is formatted, so the
    // formatter never adds a hyphen of its own. A value of zero gets a plus.
    return (points < 0 ? Minus : std::string("+")) + Fixed(std::fabs(points), 2, names);
}

// "200 000": thousands apart, never broken across lines.
std::string GroupedNumber(int64_t number)
{
    // Expects a number that is not negative, since a minus sign would be counted as a digit.
    std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // A space goes in wherever the digits still to come make whole groups of three: for
        // 1234567 before k = 1 (six left) and k = 4 (three left). The test k > 0 keeps it from the
        // front of a number such as 200000.
        if (k > 0 && (digits.size() - k) % 3 == 0) {
            text += NoBreakSpace;
        }
        text += digits[k];
    }
    return text;
}

// The verdict's robustness, "в 45 %" of the neighbouring matrices; a share that rounds to 0 or
// 100 without being it is told as such, and told as exact then even when sampled.
std::string WholePercentIn(double share, bool exact, const TAnalysisNames& names)
{
    const double percent = 100.0 * share;
    // The tests below compare this text and not a rounding of their own, so they agree with what
    // would really be printed.
    const std::string rounded = Fixed(percent, 0, names);
    // A share of 0.003 is 0.3 percent and prints as "0", which would claim that the choice never
    // holds, so "less than 1 %" is written. A share of exactly 0 goes on to the plain wording.
    if (percent > 0 && rounded == "0") {
        return WithArguments(
            Translate("AnalysisText",
                      "Устойчивость: тот же выбор менее чем в %1 соседних матриц (оценки ±1)"),
            {"1" + NoBreakSpace + "%"});
    }
    // The mirror case: 99.7 percent prints as "100" and becomes "more than 99 %". Only a share of
    // a full 1 may show 100 %.
    if (percent < 100 && rounded == "100") {
        return WithArguments(
            Translate("AnalysisText",
                      "Устойчивость: тот же выбор более чем в %1 соседних матриц (оценки ±1)"),
            {"99" + NoBreakSpace + "%"});
    }
    const std::string figure = rounded + NoBreakSpace + "%";
    if (!exact) {
        return WithArguments(
            Translate("AnalysisText",
                      "Устойчивость: тот же выбор примерно в %1 соседних матриц (оценки ±1)"),
            {figure});
    }
    return WithArguments(
        Translate("AnalysisText", "Устойчивость: тот же выбор в %1 соседних матриц (оценки ±1)"),
        {figure});
}

std::string RobustnessVerdict(const std::optional<TRobustness>& robustness,
                              const TAnalysisNames& names)
{
    // The robustness is computed apart from the rest of the analysis; an empty optional means that
    // it is not there yet, not that it failed.
    if (!robustness) {
        return Translate("AnalysisText", "Устойчивость: считается…");
    }
    return WholePercentIn(robustness->Keep, robustness->Exact, names);
}

std::string TieText(const TAnalysis& analysis, const TAnalysisNames& names)
{
    return WithArguments(Translate("AnalysisText", "Первое место делят %1: баллы равны."),
                         {AlternativesText(names, analysis.Top)});
}

std::string ChoiceVerdict(const TAnalysis& analysis, const TAnalysisNames& names)
{
    // The tie cases come first, because a step count says little while the winner is not strictly
    // ahead: another alternative then stands level already.
    if (analysis.Top.size() == 2) {
        // Two names of a new problem ("Альтернатива номер 1") fill the line already.
        return WithArguments(Translate("AnalysisText", "Первое место делят %1."),
                             {AlternativesText(names, analysis.Top)});
    }
    if (analysis.Top.size() > 2) {
        // The names of three and more would not fit the line; the tabs give them.
        // A named count: the catalogue tool does not read a cast among the arguments.
        const auto count = static_cast<int>(analysis.Top.size());
        return Translate("AnalysisText", "Первое место делят %n альтернатив: баллы равны.", nullptr,
                         count);
    }
    // Just one alternative is at the top here, so Steps tells how far its lead is from being
    // overturned. One or two steps get the wording with "уже", three and more the neutral one.
    const int steps = analysis.Flip.Steps;
    if (steps <= FewSteps) {
        return WithArguments(Translate("AnalysisText", "Другой лучший выбор — уже после %1"),
                             {StepsGenitiveText(steps)});
    }
    return WithArguments(Translate("AnalysisText", "Другой лучший выбор — после %1"),
                         {StepsGenitiveText(steps)});
}

std::string EditText(const TRankEdit& edit, const TAnalysisNames& names)
{
    // The importance test has to come before the cast: ImportanceColumn is -1, which as
    // std::size_t would be a huge index and give an empty name.
    const std::string column = edit.IsImportance()
                                   ? Translate("AnalysisText", "важность")
                                   : Alternative(names, static_cast<std::size_t>(edit.Alternative));
    // One line per edit, however many steps it takes: "  «C», важность: 3 → 5" is a single edit of
    // two steps.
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
    // A range of one rank is written as "5", a longer one as "1–4", so that "5–5" never appears.
    std::string ranks = std::to_string(range.From);
    if (range.To != range.From) {
        ranks += Dash + std::to_string(range.To);
    }
    const std::string leaders = AlternativesText(names, range.Leaders);
    // Several leaders mean an exact tie throughout the range, which the sentence has to say; a
    // bare list of names would not tell that they are level.
    if (range.Leaders.size() > 1) {
        return WithArguments(Translate("AnalysisText", "%1 — %2 поровну"), {ranks, leaders});
    }
    return ranks + " — " + leaders;
}

std::string WhatIfText(const TImportanceWhatIf& criterion, const TAnalysisNames& names)
{
    // The finished line reads like "  «C» (сейчас 3): 1–4 — «A»; 5–10 — «B»".
    std::string text = "  " + WithArguments(Translate("AnalysisText", "%1 (сейчас %2): "),
                                            {Criterion(names, criterion.Criterion),
                                             std::to_string(criterion.Current)});
    // Ranges are parted by semicolons because the names of tied leaders within a range may already
    // be parted by commas.
    for (std::size_t k = 0; k < criterion.Ranges.size(); ++k) {
        text += (k > 0 ? "; " : "") + RangeText(criterion.Ranges[k], names);
    }
    return text;
}

// "в 45,21 %", or "примерно в 45,2 %" for a sampled figure.
std::string ShareIn(double share, const TRobustness& robustness, const TAnalysisNames& names)
{
    // A sampled share gets one decimal only: with 200000 draws its standard error reaches about
    // 0.11 percentage points near one half, so a second decimal would be noise.
    const std::string figure =
        Fixed(100.0L * share, robustness.Exact ? 2 : 1, names) + NoBreakSpace + "%";
    return WithArguments(robustness.Exact ? Translate("AnalysisText", "в %1")
                                          : Translate("AnalysisText", "примерно в %1"),
                         {figure});
}

std::string KeepText(const TRobustness& robustness, const TAnalysisNames& names)
{
    return WithArguments(Translate("AnalysisText", "остаётся единственным лучшим выбором %1"),
                         {ShareIn(robustness.Keep, robustness, names)});
}

// "остаётся единственным лучшим выбором в 45,21 % таких соседних матриц, делит первое место
// в 3,09 % и уступает его в 51,70 %", leaving out the shares that are zero.
std::string RobustnessShares(const TRobustness& robustness, const TAnalysisNames& names)
{
    // The parts keep the order hold, tie, loss, since the later wordings lean on the earlier ones.
    std::vector<std::string> parts;
    if (robustness.Keep > 0) {
        parts.push_back(KeepText(robustness, names));
    }
    if (robustness.Tie > 0) {
        parts.push_back(WithArguments(Translate("AnalysisText", "делит первое место %1"),
                                      {ShareIn(robustness.Tie, robustness, names)}));
    }
    if (robustness.Lost > 0) {
        // "Его" refers to the first place named in the tie part just before. Without that part the
        // pronoun would have nothing to point to, so the place is named in full.
        parts.push_back(WithArguments(robustness.Tie > 0
                                          ? Translate("AnalysisText", "уступает его %1")
                                          : Translate("AnalysisText", "уступает первое место %1"),
                                      {ShareIn(robustness.Lost, robustness, names)}));
    }
    // Also keeps parts.front() below valid, as it must not be called on an empty vector.
    if (parts.empty()) { // only where nothing was counted
        parts.push_back(KeepText(robustness, names));
    }
    // Only the first part names the matrices being counted; the others are read as shares of the
    // same ones. This has to happen before the parts are joined.
    parts.front() =
        WithArguments(Translate("AnalysisText", "%1 таких соседних матриц"), {parts.front()});
    return Enumeration(parts);
}

// The sentence holds for any importance because a criterion adds 1 / (importance · rank) to a
// score: ranks that are never better and once worse give a strictly smaller sum. With ranks 4
// against 3 the part is 1/(4q) against 1/(3q), whatever q is.
std::string DominatedText(const TDominated& dominated, const TAnalysisNames& names)
{
    const std::string by = AlternativesText(names, dominated.By);
    const std::string alternative = Alternative(names, dominated.Alternative);
    // The two sentences differ in grammatical number, which one message with a list in it could
    // not cover.
    if (dominated.By.size() == 1) {
        return WithArguments(
            Translate("AnalysisText",
                      "Альтернатива %1 ни по одному критерию не лучше альтернативы %2 и хотя бы по "
                      "одному хуже: при любой важности критериев лучшим выбором она не станет."),
            {alternative, by});
    }
    return WithArguments(
        Translate("AnalysisText",
                  "Альтернатива %1 ни по одному критерию не лучше альтернатив %2 и хотя бы по "
                  "одному хуже каждой из них: при любой важности критериев лучшим выбором она не "
                  "станет."),
        {alternative, by});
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

// The source text is the same as in StepsGenitiveText; the third argument tells the two messages
// apart, so that each can have its own plural forms. The nominative stands alone: "1 шаг", "2
// шага".
std::string StepsText(int steps)
{
    return Translate("AnalysisText", "%n шагов", "nominative", steps);
}

// For use after words that govern the genitive, such as "после" and "достаточно": "1 шага", "2
// шагов".
std::string StepsGenitiveText(int steps)
{
    return Translate("AnalysisText", "%n шагов", "genitive", steps);
}

std::string PercentText(long double percent, const TAnalysisNames& names)
{
    return Fixed(percent, 2, names) + NoBreakSpace + "%";
}

std::string NoAnalysisText(TAnalysisBar bar)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a bar is added. None leaves the switch and gives an empty text.
    switch (bar) {
    case TAnalysisBar::RankOutOfRange:
        return Translate("AnalysisText", "Анализ возможен, когда все оценки от 1 до 10.");
    case TAnalysisBar::NoCriteria:
        return Translate("AnalysisText", "Для анализа нужен хотя бы один критерий.");
    case TAnalysisBar::SingleAlternative:
        return Translate("AnalysisText", "Для анализа нужны хотя бы две альтернативы.");
    case TAnalysisBar::None:
        break;
    }
    return {};
}

std::array<std::string, 2> VerdictLines(const TAnalysis& analysis,
                                        const std::optional<TRobustness>& robustness,
                                        const TAnalysisNames& names)
{
    // Has to come before the verdicts: with a bar Flip keeps its defaults, and its Steps of 0
    // would read as a flip after no steps at all. The reason takes the first line and the second
    // stays empty.
    if (analysis.Bar != TAnalysisBar::None) {
        return {NoAnalysisText(analysis.Bar), ""};
    }
    return {RobustnessVerdict(robustness, names), ChoiceVerdict(analysis, names)};
}

// Expects Bar None. Percent is indexed without a check, unlike the names, so Why and Percent must
// come from the same matrix.
std::vector<std::string> WhyLines(const TAnalysis& analysis, const TAnalysisNames& names)
{
    const TWhy& why = analysis.Why;
    const std::string winner = Alternative(names, why.Winner);
    const std::string runnerUp = Alternative(names, why.RunnerUp);
    std::vector<std::string> lines;
    // In a tie there is no gap to report. The line names all who share the top and then the one
    // that "Лучший выбор" shows, which list order may have decided.
    if (analysis.Top.size() > 1) {
        lines.push_back(WithArguments(
            Translate("AnalysisText", "%1 Строка «Лучший выбор» называет %2 (%3)."),
            {TieText(analysis, names), winner, PercentText(analysis.Percent[why.Winner], names)}));
    } else {
        lines.push_back(WithArguments(
            Translate("AnalysisText", "Лучший выбор — %1 (%2). Второе место — у альтернативы %3 "
                                      "(%4), отставание %5 процентного пункта."),
            {winner, PercentText(analysis.Percent[why.Winner], names), runnerUp,
             PercentText(analysis.Percent[why.RunnerUp], names), Fixed(why.GapPoints, 2, names)}));
    }
    // An empty string is a blank line between the sections.
    lines.emplace_back();
    std::vector<TContribution> ordered;
    std::vector<std::size_t> equal;
    for (const TContribution& contribution : why.Contributions) {
        // Compared on the exact integer and not on Points, so no rounding blurs it. All ranks
        // divide the scale, so a zero means equal ranks: with importance 1, ranks 1 and 2 give
        // 6350400 - 3175200 = 3175200, ranks 2 and 2 give 0.
        if (contribution.Delta == 0) {
            equal.push_back(contribution.Criterion);
        } else {
            ordered.push_back(contribution);
        }
    }
    // The strongest support for the winner comes first and the strongest support for the runner-up
    // last. The stable sort leaves criteria of equal weight in list order, so the text does not
    // vary between runs.
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const TContribution& a, const TContribution& b) { return a.Delta > b.Delta; });
    // Without this test two alternatives of the same ranks everywhere would get a heading with
    // nothing under it.
    if (!ordered.empty()) {
        lines.push_back(WithArguments(
            Translate("AnalysisText", "Вклад критериев в разницу между ними, в процентных пунктах "
                                      "(плюс — в пользу альтернативы %1, минус — в пользу "
                                      "альтернативы %2):"),
            {winner, runnerUp}));
    }
    for (const TContribution& contribution : ordered) {
        lines.push_back("  " + Criterion(names, contribution.Criterion) + ": " +
                        SignedPoints(contribution.Points, names));
    }
    if (!equal.empty()) {
        lines.push_back(WithArguments(
            equal.size() == 1
                ? Translate("AnalysisText", "Не различает их %1: у обеих одна и та же оценка.")
                : Translate("AnalysisText", "Не различают их %1: у обеих одна и та же оценка."),
            {CriteriaText(names, equal)}));
    }
    lines.emplace_back();
    for (const TDecisiveCriterion& decisive : why.Decisive) {
        lines.push_back(WithArguments(
            Translate("AnalysisText", "Решающий критерий %1: без него первое место заняла бы "
                                      "альтернатива %2."),
            {Criterion(names, decisive.Criterion), Alternative(names, decisive.LeaderWithout)}));
    }
    // Several criteria may be decisive, each with a line above; when none is, this sentence keeps
    // the section from being empty.
    if (why.Decisive.empty()) {
        lines.push_back(WithArguments(
            Translate("AnalysisText", "Решающего критерия нет: какой критерий ни убрать, первое "
                                      "место останется за альтернативой %1."),
            {winner}));
    }
    // In criterion order, not sorted as the contributions are. Importance ranks 1 and 2 give 1 /
    // 1.5 and 0.5 / 1.5, shown as 66.67 and 33.33 percent; after rounding the figures need not add
    // up to exactly 100.
    std::string weights;
    for (std::size_t i = 0; i < why.Weights.size(); ++i) {
        weights +=
            (i > 0 ? ", " : "") + Criterion(names, i) + " — " + PercentText(why.Weights[i], names);
    }
    lines.push_back(
        WithArguments(Translate("AnalysisText", "Веса критериев по их важности: %1."), {weights}));
    return lines;
}

// Expects Bar None, as the flip and the what-if ranges are not filled otherwise.
std::vector<std::string> FlipLines(const TAnalysis& analysis, const TAnalysisNames& names)
{
    const TFlip& flip = analysis.Flip;
    const std::string winner = Alternative(names, flip.Winner);
    std::vector<std::string> lines{
        Translate("AnalysisText", "Шаг — изменение одной оценки на 1 в пределах от 1 до 10.")};
    lines.push_back(WithArguments(
        Translate("AnalysisText", "Чтобы альтернативу %1 обошла другая, достаточно %2:"),
        {winner, StepsGenitiveText(flip.Steps)}));
    // The distances of the edits add up to Steps, so there can be fewer lines here than steps.
    for (const TRankEdit& edit : flip.Edits) {
        lines.push_back(EditText(edit, names));
    }
    // BestAfter comes from scoring the edited matrix again by the result line's rule, so it is
    // named here rather than flip.Challenger.
    lines.push_back(
        WithArguments(Translate("AnalysisText", "После этого доли: %1; лучший выбор — %2."),
                      {SharesText(flip.PercentAfter, names), Alternative(names, flip.BestAfter)}));
    // A TieSteps of 0 means that the winner is tied already, and one equal to Steps that a tie
    // costs as much as a lead. In both cases the line would add nothing.
    if (flip.TieSteps > 0 && flip.TieSteps < flip.Steps) {
        lines.push_back(WithArguments(
            Translate("AnalysisText", "Сравняться с %1 по баллам можно уже после %2."),
            {winner, StepsGenitiveText(flip.TieSteps)}));
    }
    lines.emplace_back();
    lines.push_back(WithArguments(
        Translate("AnalysisText", "Сколько шагов нужно каждой альтернативе, чтобы обойти %1:"),
        {winner}));
    for (std::size_t j = 0; j < flip.StepsToLead.size(); ++j) {
        // The winner's own entry is a filler of 0 and not a distance.
        if (j != flip.Winner) {
            lines.push_back("  " + Alternative(names, j) + " — " + StepsText(flip.StepsToLead[j]));
        }
    }
    lines.emplace_back();
    lines.push_back(Translate("AnalysisText", "Если менять только важность одного критерия, а "
                                              "остальное оставить как есть, первое место "
                                              "занимает:"));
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
        return {Translate("AnalysisText", "Устойчивость ещё считается…")};
    }
    std::vector<std::string> lines{WithArguments(
        Translate("AnalysisText",
                  "Если каждая оценка может сдвинуться на 1 вверх или вниз, альтернатива %1 %2."),
        {Alternative(names, analysis.Winner), RobustnessShares(*robustness, names)})};
    if (robustness->Exact) {
        lines.push_back(Translate("AnalysisText", "Подсчитано точно, по всем соседним матрицам."));
    } else {
        // The 0.5 and 0.01 are fixed and fit the default of 200000 draws: Hoeffding's bound for
        // one share is 2·exp(-2 · 200000 · 0.005²) = 2·exp(-10), about 0.009 percent. They do not
        // follow Samples: at 100000 draws the bound would be about 1.3 percent, so a change of the
        // sample size needs new figures here.
        lines.push_back(WithArguments(
            Translate("AnalysisText",
                      "Подсчитано по %1 случайных соседних матриц: ошибка больше %2 процентного "
                      "пункта возможна с вероятностью меньше %3."),
            {GroupedNumber(robustness->Samples), Fixed(0.5L, 1, names),
             Fixed(0.01L, 2, names) + NoBreakSpace + "%"}));
    }
    return lines;
}

std::vector<std::string> ChangeLines(const TAnalysis& analysis,
                                     const std::optional<TRobustness>& robustness,
                                     const TAnalysisNames& names)
{
    std::vector<std::string> lines = FlipLines(analysis, names);
    lines.emplace_back();
    // The returned vector lives until the loop ends and nobody else holds it, so its strings can
    // be moved out.
    for (std::string& line : RobustnessLines(analysis, robustness, names)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// Writes one line per remark, in the order dominated, identical, constant. A group of identical
// alternatives is a single remark whatever its size.
std::vector<std::string> RemarkLines(const TAnalysis& analysis, const TAnalysisNames& names)
{
    const TRemarks& remarks = analysis.Remarks;
    std::vector<std::string> lines;
    for (const TDominated& dominated : remarks.Dominated) {
        lines.push_back(DominatedText(dominated, names));
    }
    for (const std::vector<std::size_t>& group : remarks.Identical) {
        lines.push_back(WithArguments(
            Translate(
                "AnalysisText",
                "Альтернативы %1 оценены одинаково по всем критериям: их баллы всегда равны."),
            {AlternativesText(names, group)}));
    }
    // Adding the same amount to every score keeps the order but narrows the ratios: scores of 3
    // and 1 are shares of 75 and 25 percent, and with 1 added to each they become 66.67 and 33.33.
    for (std::size_t criterion : remarks.ConstantCriteria) {
        lines.push_back(WithArguments(
            Translate("AnalysisText", "По критерию %1 все альтернативы оценены одинаково: он "
                                      "добавляет всем поровну, порядка не меняет и только "
                                      "сближает доли."),
            {Criterion(names, criterion)}));
    }
    // The result is never empty, so the reader can tell "nothing found" from a blank page.
    if (lines.empty()) {
        lines.push_back(Translate("AnalysisText", "Замечаний нет."));
    }
    return lines;
}

// The number equals the count of lines from RemarkLines, except at 0, where that function still
// writes its one sentence.
std::string RemarksTitle(const TAnalysis& analysis)
{
    return WithArguments(Translate("AnalysisText", "Замечания (%1)"),
                         {std::to_string(analysis.Remarks.Count())});
}

} // namespace vorsinta
