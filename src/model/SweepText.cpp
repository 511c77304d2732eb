#include "model/SweepText.h"

#include "model/RankEntry.h"
#include "model/TextRules.h"

namespace vorsinta {

namespace {

const std::string Dash = "\u2013"; // between the ends of a range

std::string RangeText(const TImportanceRange& range)
{
    std::string text = std::to_string(range.From);
    if (range.To != range.From)
        text += Dash + std::to_string(range.To);
    return text;
}

std::string TieText(const std::vector<std::size_t>& leaders, const TAnalysisNames& names)
{
    return "первое место делят " + AlternativesText(names, leaders);
}

// "При важности" or "При оценке": the noun after "при" is in the prepositional case.
std::string AtRank(const TSweep& sweep)
{
    return sweep.Cell.IsImportance() ? "важности" : "оценке";
}

std::string LeadersText(const std::vector<std::size_t>& leaders, const TAnalysisNames& names)
{
    if (leaders.size() > 1)
        return TieText(leaders, names);
    return "лучший выбор — " + AlternativesText(names, leaders);
}

} // namespace

std::string SweepTitle(const TSweep& sweep, const TAnalysisNames& names)
{
    const std::string criterion = InGuillemets(names.Criteria.at(sweep.Cell.Criterion));
    const std::string swept = sweep.Cell.IsImportance()
                                  ? "Важность критерия " + criterion
                                  : "Оценка альтернативы " +
                                        InGuillemets(names.Alternatives.at(
                                            static_cast<std::size_t>(sweep.Cell.Alternative))) +
                                        " по критерию " + criterion;
    return swept + " от " + std::to_string(LowestRank) + " до " + std::to_string(HighestRank) +
           ", остальные оценки как сейчас";
}

std::string SweepVerdict(const TSweep& sweep, const TAnalysisNames& names)
{
    if (sweep.Ranges.size() == 1) {
        return "При любой " + AtRank(sweep) + " от " + std::to_string(LowestRank) + " до " +
               std::to_string(HighestRank) + " " + LeadersText(sweep.Ranges[0].Leaders, names) +
               ".";
    }
    // Once "лучший выбор —" is said, the later ranges of one leader leave it out.
    std::string text;
    bool bestChoiceSaid = false;
    for (const TImportanceRange& range : sweep.Ranges) {
        text += text.empty() ? "При " + AtRank(sweep) + " " : ", при ";
        text += RangeText(range) + " ";
        if (range.Leaders.size() == 1 && bestChoiceSaid) {
            text += "— " + AlternativesText(names, range.Leaders);
        } else {
            text += LeadersText(range.Leaders, names);
            bestChoiceSaid = bestChoiceSaid || range.Leaders.size() == 1;
        }
    }
    return text + ".";
}

std::string SweepAxisName(const TSweep& sweep)
{
    return sweep.Cell.IsImportance() ? "Важность" : "Оценка";
}

std::vector<std::string> SweepTableLines(const TSweep& sweep, const TAnalysisNames& names)
{
    std::vector<std::string> lines;
    for (const TSweepPoint& point : sweep.Points) {
        std::string line = SweepAxisName(sweep) + " " + std::to_string(point.Rank);
        if (point.Rank == sweep.Current)
            line += " (сейчас)";
        line += ":";
        for (std::size_t j = 0; j < point.Percent.size(); ++j) {
            line += (j > 0 ? ", " : " ") + InGuillemets(names.Alternatives.at(j)) + " " +
                    PercentText(point.Percent[j], names);
        }
        lines.push_back(line + "; " + LeadersText(point.Leaders, names));
    }
    return lines;
}

} // namespace vorsinta
