#include "model/ScenarioText.h"

#include "model/TextRules.h"
#include "model/Translate.h"

#include <algorithm>

namespace vorsinta {

namespace {

std::string Alternatives(const TAnalysisNames& names, const std::vector<std::size_t>& list)
{
    std::string text;
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (k > 0) {
            text += k + 1 == list.size() ? " и " : ", ";
        }
        text += InGuillemets(names.Alternatives.at(list[k]));
    }
    return text;
}

// "лучший выбор — «A»" or "первое место делят «A» и «B»".
std::string ChoiceText(const std::vector<std::size_t>& top, const TAnalysisNames& names)
{
    if (top.size() == 1) {
        return "лучший выбор — " + Alternatives(names, top);
    }
    return "первое место делят " + Alternatives(names, top);
}

std::string ScenarioChoiceLine(const TScenarioColumn& column, const std::string& scenario,
                               const TAnalysisNames& names)
{
    if (!column.Comparable) {
        return "Сценарий " + InGuillemets(scenario) +
               " не учтён: анализ возможен, когда все оценки от 1 до 10.";
    }
    return "В сценарии " + InGuillemets(scenario) + " " + ChoiceText(column.Top, names) + ".";
}

std::string TogetherLine(const TScenarioComparison& comparison, const TAnalysisNames& names)
{
    std::string line =
        "Все сценарии вместе, каждый на равных: " + ChoiceText(comparison.CombinedTop, names);
    if (comparison.CombinedTop.size() == 1) {
        line +=
            ", " + PercentText(comparison.CombinedPercent[comparison.CombinedTop.front()], names);
    }
    return line + ".";
}

std::string DistanceLine(const TScenarioDistance& distance,
                         const std::vector<std::string>& scenarioNames)
{
    const std::string pair = InGuillemets(scenarioNames.at(distance.First)) + " и " +
                             InGuillemets(scenarioNames.at(distance.Second));
    if (distance.Steps == 0) {
        return "Оценки сценариев " + pair + " совпадают.";
    }
    return "Оценки сценариев " + pair + " расходятся на " + StepsText(distance.Steps) + ".";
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
    if (comparison.SameChoice && allComparable) {
        const std::size_t choice = comparison.CombinedTop.front();
        lines.push_back("Все сценарии выбирают " + InGuillemets(names.Alternatives.at(choice)) +
                        ".");
    } else {
        for (std::size_t s = 0; s < comparison.Scenarios.size(); ++s) {
            lines.push_back(
                ScenarioChoiceLine(comparison.Scenarios[s], scenarioNames.at(s), names));
        }
    }
    if (!comparison.CombinedTop.empty()) {
        lines.push_back(TogetherLine(comparison, names));
    }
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
