/*
 * Turns a finished comparison into sentences, in the order choices, joint result, distances.
 * ScenarioLines decides which sentences apply and the helpers word one each; indexes in the
 * comparison are looked up in the two name lists, so both must keep the order the comparison was
 * made with.
 */
#include "model/ScenarioText.h"

#include "model/TextRules.h"
#include "model/Translate.h"

#include <algorithm>

namespace vorsinta {

namespace {

std::string ScenarioName(const std::vector<std::string>& scenarioNames, std::size_t s)
{
    return InGuillemets(scenarioNames.at(s));
}

// Takes the bare name and quotes it itself, unlike DistanceLine, which gets its names already
// quoted from ScenarioName.
std::string ScenarioChoiceLine(const TScenarioColumn& column, const std::string& scenario,
                               const TAnalysisNames& names)
{
    // Tested first, because Top is empty for such a scenario and there would be no alternative to
    // name.
    if (!column.Comparable) {
        return WithArguments(
            Translate("ScenarioText",
                      "Сценарий %1 не учтён: анализ возможен, когда все оценки от 1 до 10."),
            {InGuillemets(scenario)});
    }
    const std::string top = AlternativesText(names, column.Top);
    if (column.Top.size() == 1) {
        return WithArguments(Translate("ScenarioText", "В сценарии %1 лучший выбор — %2."),
                             {InGuillemets(scenario), top});
    }
    return WithArguments(Translate("ScenarioText", "В сценарии %1 первое место делят %2."),
                         {InGuillemets(scenario), top});
}

// Needs a non-empty CombinedTop, which ScenarioLines checks before the call. The share is told for
// a single leader only.
std::string TogetherLine(const TScenarioComparison& comparison, const TAnalysisNames& names)
{
    const std::string top = AlternativesText(names, comparison.CombinedTop);
    if (comparison.CombinedTop.size() == 1) {
        const long double percent = comparison.CombinedPercent[comparison.CombinedTop.front()];
        return WithArguments(
            Translate("ScenarioText",
                      "Все сценарии вместе, каждый на равных: лучший выбор — %1, %2."),
            {top, PercentText(percent, names)});
    }
    return WithArguments(
        Translate("ScenarioText", "Все сценарии вместе, каждый на равных: первое место делят %1."),
        {top});
}

// Zero steps means that every rank agrees, which has a sentence of its own; 3 steps end the other
// one as "на 3 шага".
std::string DistanceLine(const TScenarioDistance& distance,
                         const std::vector<std::string>& scenarioNames)
{
    const std::string first = ScenarioName(scenarioNames, distance.First);
    const std::string second = ScenarioName(scenarioNames, distance.Second);
    if (distance.Steps == 0) {
        return WithArguments(Translate("ScenarioText", "Оценки сценариев %1 и %2 совпадают."),
                             {first, second});
    }
    return WithArguments(Translate("ScenarioText", "Оценки сценариев %1 и %2 расходятся на %3."),
                         {first, second, StepsText(distance.Steps)});
}

} // namespace

std::vector<std::string> ScenarioLines(const TScenarioComparison& comparison,
                                       const std::vector<std::string>& scenarioNames,
                                       const TAnalysisNames& names)
{
    std::vector<std::string> lines;
    const bool allComparable =
        std::all_of(comparison.Scenarios.begin(), comparison.Scenarios.end(),
                    [](const TScenarioColumn& column) { return column.Comparable; });
    // SameChoice passes over scenarios that cannot be analysed, so it alone does not allow the
    // word "все". With one such scenario the lines are given one by one, and its own line says
    // that it was left out.
    if (comparison.SameChoice && allComparable) {
        // The alternative that leads alone in every scenario also has the greatest sum of shares,
        // so CombinedTop holds just this one. SameChoice is true only with a comparable scenario,
        // hence the list is not empty here.
        const std::size_t choice = comparison.CombinedTop.front();
        lines.push_back(WithArguments(Translate("ScenarioText", "Все сценарии выбирают %1."),
                                      {InGuillemets(names.Alternatives.at(choice))}));
    } else {
        for (std::size_t s = 0; s < comparison.Scenarios.size(); ++s) {
            lines.push_back(
                ScenarioChoiceLine(comparison.Scenarios[s], scenarioNames.at(s), names));
        }
    }
    // Empty when no scenario could be analysed; then there is no joint result to tell.
    if (!comparison.CombinedTop.empty()) {
        lines.push_back(TogetherLine(comparison, names));
    }
    // Three scenarios give three lines, for the pairs 1-2, 1-3 and 2-3; a single scenario gives
    // none.
    for (const TScenarioDistance& distance : comparison.Distances) {
        lines.push_back(DistanceLine(distance, scenarioNames));
    }
    return lines;
}

std::string TogetherColumnTitle()
{
    return Translate("ScenarioText", "Вместе");
}

} // namespace vorsinta
