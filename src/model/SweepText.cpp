/*
 * Puts a finished sweep into words and computes no share or leader itself. The verdict walks the
 * sweep's ranges and the table walks its points. Phrases come from Translate patterns filled by
 * WithArguments; inner phrases are translated first and handed in as arguments of the outer ones.
 * The names must cover the criterion and the alternatives that the sweep refers to by index.
 */
#include "model/SweepText.h"

#include "model/RankEntry.h"
#include "model/Translate.h"

namespace vorsinta {

namespace {

const std::string Dash = "\u2013"; // between the ends of a range

// Both ends belong to the range. A run of a single rank is written once: 4 to 4 gives "4", while 4
// to 10 gives "4–10".
std::string RangeText(const TImportanceRange& range)
{
    std::string text = std::to_string(range.From);
    if (range.To != range.From) {
        text += Dash + std::to_string(range.To);
    }
    return text;
}

// The phrase has no capital letter and no full stop, because the callers set it inside a sentence
// or a table line. More than one leader means a tie.
std::string LeadersText(const std::vector<std::size_t>& leaders, const TAnalysisNames& names)
{
    const std::string list = AlternativesText(names, leaders);
    if (leaders.size() > 1) {
        return WithArguments(Translate("SweepText", "первое место делят %1"), {list});
    }
    return WithArguments(Translate("SweepText", "лучший выбор — %1"), {list});
}

// The verdict of one leader, or of one tie, over every rank.
std::string WholeRangeVerdict(const TSweep& sweep, const TImportanceRange& range,
                              const TAnalysisNames& names)
{
    const std::string list = AlternativesText(names, range.Leaders);
    // The bounds come from the rank limits, not from the range's own ends. They agree only because
    // SweepVerdict comes here when a single range covers the whole sweep.
    const std::string lowest = std::to_string(LowestRank);
    const std::string highest = std::to_string(HighestRank);
    const bool tie = range.Leaders.size() > 1;
    // Each of the four cases is a whole sentence, so a translation can order it freely. One
    // argument list serves a tie and a single leader, so %1 and %2 must stay the bounds and %3 the
    // names in both patterns.
    if (sweep.Cell.IsImportance()) {
        return WithArguments(
            tie ? Translate("SweepText", "При любой важности от %1 до %2 первое место делят %3.")
                : Translate("SweepText", "При любой важности от %1 до %2 лучший выбор — %3."),
            {lowest, highest, list});
    }
    return WithArguments(
        tie ? Translate("SweepText", "При любой оценке от %1 до %2 первое место делят %3.")
            : Translate("SweepText", "При любой оценке от %1 до %2 лучший выбор — %3."),
        {lowest, highest, list});
}

// The verdict's first range: "При важности 1–3 лучший выбор — «A»".
std::string FirstRangeText(const TSweep& sweep, const TImportanceRange& range,
                           const TAnalysisNames& names)
{
    // The finished phrase goes in as %2. WithArguments does not scan what it inserts, so a "%1"
    // inside an alternative's name survives.
    const std::string leaders = LeadersText(range.Leaders, names);
    return WithArguments(sweep.Cell.IsImportance() ? Translate("SweepText", "При важности %1 %2")
                                                   : Translate("SweepText", "При оценке %1 %2"),
                         {RangeText(range), leaders});
}

// A later range: "при 4–10 лучший выбор — «B»", or "при 4–10 — «B»" once the best choice is
// said.
std::string LaterRangeText(const TImportanceRange& range, bool bestChoiceSaid,
                           const TAnalysisNames& names)
{
    // The short form needs both conditions. A tie must say that the first place is shared, and a
    // single leader that follows only ties must still be introduced as the best choice.
    if (range.Leaders.size() == 1 && bestChoiceSaid) {
        return WithArguments(Translate("SweepText", "при %1 — %2"),
                             {RangeText(range), AlternativesText(names, range.Leaders)});
    }
    return WithArguments(Translate("SweepText", "при %1 %2"),
                         {RangeText(range), LeadersText(range.Leaders, names)});
}

} // namespace

std::string SweepTitle(const TSweep& sweep, const TAnalysisNames& names)
{
    const std::string& criterion = names.Criteria.at(sweep.Cell.Criterion);
    const std::string lowest = std::to_string(LowestRank);
    const std::string highest = std::to_string(HighestRank);
    // This test has to come before the alternative's name is looked up: for an importance cell
    // Alternative holds the ImportanceColumn marker, which is no index into the names.
    if (sweep.Cell.IsImportance()) {
        return WithArguments(
            Translate("SweepText",
                      "Важность критерия «%1» от %2 до %3, остальные оценки как сейчас"),
            {criterion, lowest, highest});
    }
    const std::string& alternative =
        names.Alternatives.at(static_cast<std::size_t>(sweep.Cell.Alternative));
    return WithArguments(Translate("SweepText", "Оценка альтернативы «%1» по критерию «%2» от %3 "
                                                "до %4, остальные оценки как сейчас"),
                         {alternative, criterion, lowest, highest});
}

// Expects at least one range, since Ranges[0] is read without a check. The ranges are told in
// their stored order and joined into one sentence.
std::string SweepVerdict(const TSweep& sweep, const TAnalysisNames& names)
{
    if (sweep.Ranges.size() == 1) {
        return WholeRangeVerdict(sweep, sweep.Ranges[0], names);
    }
    // Once "лучший выбор —" is said, the later ranges of one leader leave it out.
    std::string text = FirstRangeText(sweep, sweep.Ranges[0], names);
    bool bestChoiceSaid = sweep.Ranges[0].Leaders.size() == 1;
    for (std::size_t i = 1; i < sweep.Ranges.size(); ++i) {
        const TImportanceRange& range = sweep.Ranges[i];
        text += ", " + LaterRangeText(range, bestChoiceSaid, names);
        // Updated after the range is written, so the first range with a single leader gets the
        // full wording. The flag then stays set through ties: for A, a tie, then B, the last range
        // reads "при 8–10 — «B»".
        bestChoiceSaid = bestChoiceSaid || range.Leaders.size() == 1;
    }
    // The range patterns carry no full stop, so the sentence is closed once here.
    return text + ".";
}

std::string SweepAxisName(const TSweep& sweep)
{
    return sweep.Cell.IsImportance() ? Translate("SweepText", "Важность")
                                     : Translate("SweepText", "Оценка");
}

// Percent[j] belongs to alternative j, so names need at least as many alternatives as a point has
// shares. The lines keep the order of Points.
std::vector<std::string> SweepTableLines(const TSweep& sweep, const TAnalysisNames& names)
{
    std::vector<std::string> lines;
    for (const TSweepPoint& point : sweep.Points) {
        const std::string rank = std::to_string(point.Rank);
        const bool importance = sweep.Cell.IsImportance();
        // The mark "(сейчас)" goes to the point whose rank equals Current. It is part of its own
        // pattern rather than appended, so a translation can place it elsewhere.
        const std::string label =
            point.Rank == sweep.Current
                ? WithArguments(importance ? Translate("SweepText", "Важность %1 (сейчас)")
                                           : Translate("SweepText", "Оценка %1 (сейчас)"),
                                {rank})
                : WithArguments(importance ? Translate("SweepText", "Важность %1")
                                           : Translate("SweepText", "Оценка %1"),
                                {rank});
        std::string shares;
        for (std::size_t j = 0; j < point.Percent.size(); ++j) {
            // The separator stands before every share but the first. The parentheses are needed
            // because + binds tighter than the conditional operator.
            shares += (j > 0 ? ", " : "") + WithArguments(Translate("SweepText", "«%1» %2"),
                                                          {names.Alternatives.at(j),
                                                           PercentText(point.Percent[j], names)});
        }
        lines.push_back(WithArguments(Translate("SweepText", "%1: %2; %3"),
                                      {label, shares, LeadersText(point.Leaders, names)}));
    }
    return lines;
}

} // namespace vorsinta
