/*
 * Checks word for word the Russian sentences that explain an analysis: verdict, reasons, what
 * would change the choice, and remarks. Each test builds a small rank matrix, passes it through
 * Analyse and compares the lines made from the result with literals; where robustness matters, it
 * is computed, given by hand or left out as still being counted. One worked example runs through
 * many of the tests, so its figures must agree between them.
 */
#include "model/AnalysisText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vorsinta {
namespace {

// The percent sign stands after a no-break space.
#define PCT "\u00a0%"

// Alternatives, criteria and the decimal separator, in that order. Matrices refer to the names by
// position, and those with fewer alternatives or criteria use just the first ones.
const TAnalysisNames Names{{"Квартира в центре", "Большая квартира", "Домик в деревне"},
                           {"Стоимость", "Дорога до работы", "Тишина"},
                           ","};

// The first list ranks the criteria, then comes one row per criterion with a rating for each
// alternative; 1 is best in both. A score sums 1/(importance × rating): the third alternative gets
// 1/1 + 1/(2×4) + 1/(4×1) = 1.375, the others 0.883 and 0.792. Divided by the total of 3.05, that
// is 45.08, 28.96 and 25.96 percent.
TRankMatrix WorkedExample()
{
    return {{1, 2, 4}, {{3, 2, 1}, {1, 3, 4}, {5, 2, 1}}};
}

// Every score is 1 + 1 = 2, so the three alternatives tie at a third each.
TRankMatrix AllOnes()
{
    return {{1, 1}, {{1, 1, 1}, {1, 1, 1}}};
}

TEST(AnalysisText, PluralFormsOfSteps)
{
    // The last digit picks the form, except that endings 11 to 14 take the third one: 21 reads
    // like 1, but 11 and 111 do not.
    const std::vector<std::pair<int, std::string>> nominative{
        {1, "1 шаг"},     {2, "2 шага"},    {4, "4 шага"},  {5, "5 шагов"},  {11, "11 шагов"},
        {12, "12 шагов"}, {14, "14 шагов"}, {21, "21 шаг"}, {22, "22 шага"}, {111, "111 шагов"}};
    for (const auto& [steps, text] : nominative) {
        EXPECT_EQ(StepsText(steps), text);
    }
    // The genitive has just two forms: 1 and 21 take the singular, while 2 and 11 share the
    // plural.
    EXPECT_EQ(StepsGenitiveText(1), "1 шага");
    EXPECT_EQ(StepsGenitiveText(21), "21 шага");
    EXPECT_EQ(StepsGenitiveText(2), "2 шагов");
    EXPECT_EQ(StepsGenitiveText(11), "11 шагов");
}

TEST(AnalysisText, VerdictOfTheWorkedExample)
{
    const TAnalysis analysis = Analyse(WorkedExample());
    const auto robustness = Robustness(WorkedExample(), {});
    // The 45 percent here is the share of neighbouring matrices that keep the winner (45.21 in the
    // long text). It only happens to lie close to the winner's own share of 45.08.
    EXPECT_EQ(VerdictLines(analysis, robustness, Names),
              (std::array<std::string, 2>{"Устойчивость: тот же выбор в 45" PCT
                                          " соседних матриц (оценки ±1)",
                                          "Другой лучший выбор — уже после 1 шага"}));
    // A missing robustness means that the count is still running; the line then says so instead of
    // showing a figure.
    EXPECT_EQ(VerdictLines(analysis, std::nullopt, Names)[0], "Устойчивость: считается…");
}

TEST(AnalysisText, VerdictVariants)
{
    // The first three figures are the shares of neighbouring matrices where the winner stays alone
    // on top, ties or loses, and they add up to 1. The false marks them as sampled, which puts
    // "примерно" into the text.
    TRobustness sampled{0.452, 0.03, 0.518, false, RobustnessSamples};
    const TAnalysis analysis = Analyse(WorkedExample());
    EXPECT_EQ(VerdictLines(analysis, sampled, Names)[0],
              "Устойчивость: тот же выбор примерно в 45" PCT " соседних матриц (оценки ±1)");
    // Rounded to a whole percent, 0.3 would read as 0, so the text says less than 1 instead.
    sampled.Keep = 0.003;
    EXPECT_EQ(VerdictLines(analysis, sampled, Names)[0],
              "Устойчивость: тот же выбор менее чем в 1" PCT " соседних матриц (оценки ±1)");

    EXPECT_EQ(VerdictLines(Analyse(AllOnes()), std::nullopt, Names)[1],
              "Первое место делят 3 альтернативы: баллы равны.");
    // Four of five alternatives tie. From three on the line gives their number instead of their
    // names, so the three entries in Names are enough here.
    EXPECT_EQ(VerdictLines(Analyse({{1}, {{1, 2, 1, 1, 1}}}), std::nullopt, Names)[1],
              "Первое место делят 4 альтернативы: баллы равны.");
    // A tie of two is told by name. The leaders are the second and third alternatives, so a text
    // that always started from the first would fail.
    EXPECT_EQ(VerdictLines(Analyse({{1}, {{2, 1, 1}}}), std::nullopt, Names)[1],
              "Первое место делят «Большая квартира» и «Домик в деревне».");

    // The first alternative has the best rating everywhere and the second the worst, so more than
    // one step is needed. The expected number is taken from the analysis: only the wording is
    // tested, which drops the "уже" used for a single step.
    TRankMatrix farFromFlip{{1, 1, 1}, {{1, 10}, {1, 10}, {1, 10}}};
    const TAnalysis far = Analyse(farFromFlip);
    EXPECT_EQ(VerdictLines(far, std::nullopt, Names)[1],
              "Другой лучший выбор — после " + StepsGenitiveText(far.Flip.Steps));

    TRankMatrix tooHigh = WorkedExample();
    // One rating outside 1 to 10 blocks the whole analysis: the first line gives the reason and
    // the second stays empty.
    tooHigh.Rank[1][1] = 12;
    EXPECT_EQ(VerdictLines(Analyse(tooHigh), std::nullopt, Names),
              (std::array<std::string, 2>{"Анализ возможен, когда все оценки от 1 до 10.", ""}));
    EXPECT_EQ(VerdictLines(Analyse({{1}, {{1}}}), std::nullopt, Names)[0],
              "Для анализа нужны хотя бы две альтернативы.");
}

TEST(AnalysisText, WhyOfTheWorkedExample)
{
    // The lead is 45.08 − 28.96 = 16.12 points, and the signed contributions, listed from largest
    // to smallest, add up to it: 21.86 + 6.56 − 12.30. The first is (1 − 1/3)/3.05. The weights
    // are 1, 1/2 and 1/4 divided by their sum of 1.75. Without the first criterion the scores are
    // 0.55 against 0.375, so the winner changes, which makes that criterion decisive.
    EXPECT_EQ(WhyLines(Analyse(WorkedExample()), Names),
              (std::vector<std::string>{
                  "Лучший выбор — «Домик в деревне» (45,08" PCT "). Второе место — у альтернативы "
                  "«Квартира в центре» (28,96" PCT "), отставание 16,12 процентного пункта.",
                  "",
                  "Вклад критериев в разницу между ними, в процентных пунктах (плюс — в пользу "
                  "альтернативы «Домик в деревне», минус — в пользу альтернативы «Квартира в "
                  "центре»):",
                  "  «Стоимость»: +21,86", "  «Тишина»: +6,56", "  «Дорога до работы»: −12,30", "",
                  "Решающий критерий «Стоимость»: без него первое место заняла бы альтернатива "
                  "«Квартира в центре».",
                  "Веса критериев по их важности: «Стоимость» — 57,14" PCT
                  ", «Дорога до работы» — 28,57" PCT ", «Тишина» — 14,29" PCT "."}));
}

TEST(AnalysisText, WhyOfATieNamesWhatTheResultLineNames)
{
    // The scores are 1 + 1/2 = 1.5 and 1/2 + 1/2 = 1, hence 60 and 40 percent. The second
    // criterion rates both alike, so it moves from the list of contributions to a sentence of its
    // own.
    const std::vector<std::string> lines = WhyLines(Analyse({{1, 2}, {{1, 2}, {1, 1}}}), Names);
    EXPECT_EQ(lines[0],
              "Лучший выбор — «Квартира в центре» (60,00" PCT "). Второе место — у альтернативы "
              "«Большая квартира» (40,00" PCT "), отставание 20,00 процентного пункта.");
    EXPECT_EQ(lines[3], "  «Стоимость»: +20,00");
    EXPECT_EQ(lines[4], "Не различает их «Дорога до работы»: у обеих одна и та же оценка.");

    // With all scores equal, the result line still has to name one alternative; the text explains
    // that it is the first of the equals.
    const std::vector<std::string> tie = WhyLines(Analyse(AllOnes()), Names);
    EXPECT_EQ(tie[0], "Первое место делят «Квартира в центре», «Большая квартира» и «Домик в "
                      "деревне»: баллы равны. Строка «Лучший выбор» называет «Квартира в "
                      "центре» (33,33" PCT ").");
}

TEST(AnalysisText, WhatChangesTheChoiceInTheWorkedExample)
{
    const TAnalysis analysis = Analyse(WorkedExample());
    // Raising the winner's first rating from 1 to 2 lowers its score from 1.375 to 0.875, just
    // under 0.883, so one step is enough. In the ranges, importance 3 for that criterion gives
    // 0.708 against 0.661 and keeps the winner, while 4 gives 0.625 against 0.633 and loses it.
    EXPECT_EQ(
        ChangeLines(analysis, Robustness(WorkedExample(), {}), Names),
        (std::vector<std::string>{
            "Шаг — изменение одной оценки на 1 в пределах от 1 до 10.",
            "Чтобы альтернативу «Домик в деревне» обошла другая, достаточно 1 шага:",
            "  «Стоимость», «Домик в деревне»: 1 → 2",
            "После этого доли: «Квартира в центре» 34,64" PCT ", «Большая квартира» 31,05" PCT
            ", «Домик в деревне» 34,31" PCT "; лучший выбор — «Квартира в центре».",
            "", "Сколько шагов нужно каждой альтернативе, чтобы обойти «Домик в деревне»:",
            "  «Квартира в центре» — 1 шаг", "  «Большая квартира» — 2 шага", "",
            "Если менять только важность одного критерия, а остальное оставить как есть, первое "
            "место занимает:",
            "  «Стоимость» (сейчас 1): 1–3 — «Домик в деревне»; 4–10 — «Квартира в центре»",
            "  «Дорога до работы» (сейчас 2): 1–10 — «Домик в деревне»",
            "  «Тишина» (сейчас 4): 1–10 — «Домик в деревне»", "",
            "Если каждая оценка может сдвинуться на 1 вверх или вниз, альтернатива «Домик в "
            "деревне» остаётся единственным лучшим выбором в 45,21" PCT " таких соседних матриц, "
            "делит первое место в 3,09" PCT " и уступает его в 51,70" PCT ".",
            "Подсчитано точно, по всем соседним матрицам."}));

    const TRobustness sampled{0.452, 0.03, 0.518, false, RobustnessSamples};
    const std::vector<std::string> lines = ChangeLines(analysis, sampled, Names);
    // Counted from the end, because the robustness sentence and its source note close the list.
    // Sampled shares show one decimal, exact ones two.
    EXPECT_EQ(lines[lines.size() - 2],
              "Если каждая оценка может сдвинуться на 1 вверх или вниз, альтернатива «Домик в "
              "деревне» остаётся единственным лучшим выбором примерно в 45,2" PCT
              " таких соседних матриц, делит первое место примерно в 3,0" PCT
              " и уступает его примерно в 51,8" PCT ".");
    // The stated odds agree with Hoeffding's bound for one share: 2·exp(−2 × 200000 × 0.005²) =
    // 2·exp(−10), about 0.009 percent.
    EXPECT_EQ(lines.back(), "Подсчитано по 200\u00a0000 случайных соседних матриц: ошибка больше "
                            "0,5 процентного пункта возможна с вероятностью меньше 0,01" PCT ".");
    EXPECT_EQ(ChangeLines(analysis, std::nullopt, Names).back(), "Устойчивость ещё считается…");
}

// A share of none of the neighbouring matrices is left out of the sentence.
TEST(AnalysisText, RobustnessTellsOnlyTheSharesThatAreNotZero)
{
    const TAnalysis analysis = Analyse(WorkedExample());
    const std::string start = "Если каждая оценка может сдвинуться на 1 вверх или вниз, "
                              "альтернатива «Домик в деревне» ";
    struct TCase {
        const char* Name;
        TRobustness Figure;
        std::string Shares;
    };
    // The first share told carries the words about the neighbouring matrices, whichever share it
    // is. The losing clause says "первое место" in full when no tie clause has named it before,
    // and "его" otherwise.
    const TCase cases[] = {
        {"all-kept",
         {1, 0, 0, true, 0},
         "остаётся единственным лучшим выбором в 100,00" PCT " таких соседних матриц."},
        {"no-tie",
         {0.9, 0, 0.1, true, 0},
         "остаётся единственным лучшим выбором в 90,00" PCT
         " таких соседних матриц и уступает первое место в 10,00" PCT "."},
        {"never-alone",
         {0, 0.25, 0.75, false, RobustnessSamples},
         "делит первое место примерно в 25,0" PCT
         " таких соседних матриц и уступает его примерно в 75,0" PCT "."},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(RobustnessLines(analysis, c.Figure, Names)[0], start + c.Shares) << c.Name;
    }
}

TEST(AnalysisText, NoDecisiveCriterionIsSaidWithTheWinnerNamed)
{
    // The first alternative is better by both criteria, so it still wins when either one is left
    // out. The line is searched for, since its position does not matter here.
    const std::vector<std::string> lines = WhyLines(Analyse({{1, 2}, {{1, 2}, {1, 2}}}), Names);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Решающего критерия нет: какой критерий ни убрать, первое место "
                        "останется за альтернативой «Квартира в центре»."),
              lines.end());
}

TEST(AnalysisText, RemarksAndTheirCount)
{
    EXPECT_EQ(RemarksTitle(Analyse(WorkedExample())), "Замечания (0)");
    // An empty list of remarks still yields one line, so the count in the title is not the number
    // of lines.
    EXPECT_EQ(RemarkLines(Analyse(WorkedExample()), Names),
              std::vector<std::string>{"Замечаний нет."});

    // The second alternative is worse than both others by the first criterion and equal by the
    // second. That makes one remark naming both rivals, not two; the equal pair and the criterion
    // that rates all alike bring the total to three.
    const TAnalysis analysis = Analyse({{1, 2}, {{1, 2, 1}, {3, 3, 3}}});
    EXPECT_EQ(RemarksTitle(analysis), "Замечания (3)");
    EXPECT_EQ(RemarkLines(analysis, Names),
              (std::vector<std::string>{
                  "Альтернатива «Большая квартира» ни по одному критерию не лучше альтернатив "
                  "«Квартира в центре» и «Домик в деревне» и хотя бы по одному хуже каждой из "
                  "них: при любой важности критериев лучшим выбором она не станет.",
                  "Альтернативы «Квартира в центре» и «Домик в деревне» оценены одинаково по всем "
                  "критериям: их баллы всегда равны.",
                  "По критерию «Дорога до работы» все альтернативы оценены одинаково: он добавляет "
                  "всем поровну, порядка не меняет и только сближает доли."}));
    // With a single better rival the sentence switches to the singular.
    EXPECT_EQ(RemarkLines(Analyse({{1}, {{1, 2}}}), Names).front(),
              "Альтернатива «Большая квартира» ни по одному критерию не лучше альтернативы "
              "«Квартира в центре» и хотя бы по одному хуже: при любой важности критериев лучшим "
              "выбором она не станет.");
}

} // namespace
} // namespace vorsinta
