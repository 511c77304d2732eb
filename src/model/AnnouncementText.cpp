/*
 * Builds the spoken result in a fixed order of cases: a matrix that cannot be analysed gives its
 * reason, a tie gives the number of leaders and their common share, and otherwise the winner is
 * named, with the robustness added once it is known. The figures are worded here, the sentences go
 * through Translate.
 */
#include "model/AnnouncementText.h"

#include "model/FixedFormat.h"
#include "model/Translate.h"

namespace vorsinta {

namespace {

// The no-break space keeps the figure and its sign together.
std::string WholePercent(const std::string& figure)
{
    return figure + "\u00a0%";
}

// "45 %", or "примерно 45 %" when sampled; a share that rounds to 0 or 100 without being it
// is told as "менее 1 %" or "более 99 %", as the verdict tells it.
std::string RobustnessFigure(const TRobustness& robustness, const TAnalysisNames& names)
{
    // Keep is a fraction from 0 to 1: 0.004 gives 0.4, rounds to "0" and is told as "менее 1 %";
    // 0.997 rounds to "100" and becomes "более 99 %". Both cases come before the test of Exact, so
    // a bound is never also called approximate.
    const double percent = 100.0 * robustness.Keep;
    const std::string rounded = FormatFixed(percent, 0, 0, names.DecimalSeparator);
    if (percent > 0 && rounded == "0") {
        return WithArguments(Translate("AnnouncementText", "менее %1"), {WholePercent("1")});
    }
    if (percent < 100 && rounded == "100") {
        return WithArguments(Translate("AnnouncementText", "более %1"), {WholePercent("99")});
    }
    if (!robustness.Exact) {
        return WithArguments(Translate("AnnouncementText", "примерно %1"), {WholePercent(rounded)});
    }
    return WholePercent(rounded);
}

} // namespace

std::string ResultAnnouncement(const TAnalysis& analysis,
                               const std::optional<TRobustness>& robustness,
                               const TAnalysisNames& names)
{
    if (analysis.Bar != TAnalysisBar::None) {
        return NoAnalysisText(analysis.Bar);
    }
    // Leaders of a tie have equal scores, so the winner's share serves for each of them.
    const std::string share = PercentText(analysis.Percent.at(analysis.Winner), names);
    if (analysis.Top.size() > 1) {
        const auto count = static_cast<int>(analysis.Top.size());
        return WithArguments(Translate("AnnouncementText",
                                       "Первое место делят %n альтернатив, у каждой %1.", nullptr,
                                       count),
                             {share});
    }
    // An index beyond the names gives an empty name instead of a read past the end.
    const std::string& winner = analysis.Winner < names.Alternatives.size()
                                    ? names.Alternatives[analysis.Winner]
                                    : std::string();
    std::string text =
        WithArguments(Translate("AnnouncementText", "Лучший выбор: «%1», %2."), {winner, share});
    if (robustness) {
        text += " " + WithArguments(Translate("AnnouncementText", "Устойчивость %1."),
                                    {RobustnessFigure(*robustness, names)});
    }
    return text;
}

} // namespace vorsinta
