// The short text of the result for a screen reader, and the core's translation seam, here
// without a catalogue: the texts are their Russian sources.
#include "model/AnnouncementText.h"
#include "model/Translate.h"

#include <gtest/gtest.h>

namespace vorsinta {
namespace {

// A string rather than a bare literal, so that the + chains below have a std::string operand to
// join the literals.
const std::string Nbsp = "\u00a0";

// One criterion: the shares are 75 and 25 %, or a tie of three at 33,33 %.
const TAnalysisNames Names{{"Домик в деревне", "Квартира", "Дача"}, {"Цена"}, ","};
// The scores are 1 and 1/3, and 1 divided by 4/3 gives the 75 percent. Only two of the three names
// are used.
const TAnalysis Clear = Analyse({{1}, {{1, 3}}});
const TAnalysis Tie = Analyse({{1}, {{2, 2, 2}}});

TEST(AnnouncementTextTest, TellsTheBestChoiceItsShareAndTheRobustness)
{
    // The shares are rounded to whole percents, 45.08 to 45 and 45.5 to 46, but the ends are
    // guarded: 0.4 becomes "менее 1" and 99.7 "более 99", so 100 is announced only for a full 1.0.
    // An inexact figure gets "примерно".
    const struct {
        std::optional<TRobustness> Robustness;
        std::string Text;
    } cases[] = {
        {TRobustness{.Keep = 0.4508, .Exact = true},
         "Лучший выбор: «Домик в деревне», 75,00" + Nbsp + "%. Устойчивость 45" + Nbsp + "%."},
        {TRobustness{.Keep = 0.455, .Exact = false}, "Лучший выбор: «Домик в деревне», 75,00" +
                                                         Nbsp + "%. Устойчивость примерно 46" +
                                                         Nbsp + "%."},
        {TRobustness{.Keep = 0.004, .Exact = true},
         "Лучший выбор: «Домик в деревне», 75,00" + Nbsp + "%. Устойчивость менее 1" + Nbsp + "%."},
        {TRobustness{.Keep = 0.997, .Exact = true}, "Лучший выбор: «Домик в деревне», 75,00" +
                                                        Nbsp + "%. Устойчивость более 99" + Nbsp +
                                                        "%."},
        {TRobustness{.Keep = 1.0, .Exact = true},
         "Лучший выбор: «Домик в деревне», 75,00" + Nbsp + "%. Устойчивость 100" + Nbsp + "%."},
        // Still being counted: the best choice alone.
        {std::nullopt, "Лучший выбор: «Домик в деревне», 75,00" + Nbsp + "%."},
    };
    for (const auto& [robustness, text] : cases) {
        EXPECT_EQ(ResultAnnouncement(Clear, robustness, Names), text);
    }
}

TEST(AnnouncementTextTest, ATieAtTheTopIsToldInsteadOfTheFirstOfEquals)
{
    // A robustness is passed in, yet the text for a tie leaves it out.
    EXPECT_EQ(ResultAnnouncement(Tie, TRobustness{.Keep = 0, .Exact = true}, Names),
              "Первое место делят 3 альтернатив, у каждой 33,33" + Nbsp + "%.")
        << "without the catalogue a plural text keeps its source form";
}

TEST(AnnouncementTextTest, AMatrixThatCannotBeAnalysedGivesItsReason)
{
    // The expected text comes from the function that words the reason, so the test fixes which
    // reason is given, not its wording.
    EXPECT_EQ(ResultAnnouncement(Analyse({{1}, {{1}}}), std::nullopt, Names),
              NoAnalysisText(TAnalysisBar::SingleAlternative));
}

TEST(TranslateTest, ArgumentsGoInOnceEachInTheirOwnPlaces)
{
    EXPECT_EQ(WithArguments("%2, затем %1", {"А", "Б"}), "Б, затем А");
    // Replacing the markers one after another would turn the inserted "%2" into "x" and give "x и
    // x".
    EXPECT_EQ(WithArguments("%1 и %2", {"%2", "x"}), "%2 и x") << "an argument is never read again";
    EXPECT_EQ(WithArguments("%1 из %3", {"5"}), "5 из %3") << "a marker without its argument stays";
    // A percent sign without a digit after it is ordinary text, also directly behind a replaced
    // marker.
    EXPECT_EQ(WithArguments("100 % и %1%", {"50"}), "100 % и 50%");
    EXPECT_EQ(WithArguments("%", {"5"}), "%");
}

// Returns the source and the count visibly marked, which shows that both reach the hook; the other
// two arguments are ignored.
std::string Shouting(const char*, const char* source, const char*, int count)
{
    return std::string("!") + source + "!" + std::to_string(count);
}

TEST(TranslateTest, TheInstalledHookAnswersAndTheSourceComesBackWithoutIt)
{
    // Without a hook the source text itself is used, with every %n replaced by the count.
    EXPECT_EQ(Translate("Context", "%n шаг из %n", nullptr, 7), "7 шаг из 7");
    SetTranslateHook(&Shouting);
    EXPECT_EQ(Translate("Context", "текст", nullptr, 2), "!текст!2");
    // The hook is shared by the whole program, so it has to be taken out again, or later texts
    // would come back shouted.
    SetTranslateHook(nullptr);
    EXPECT_EQ(Translate("Context", "текст"), "текст");
}

} // namespace
} // namespace vorsinta
