/*
 * Keeps several named sets of ranks in one problem by moving section texts in and out of Index.
 * ReadScenarioList turns the stored numbering into a list; callers then name a scenario by its
 * position there, and its Key leads to its section. Adding, removing, or renaming a lone scenario
 * gathers names and bodies, erases the layout and writes it anew with keys from 0, while a switch
 * touches only the sections involved. A list read before such a change no longer describes the
 * file after it.
 */
#include "storage/Scenarios.h"

#include "model/TextRules.h"
#include "model/Translate.h"
#include "storage/ProblemFile.h"
#include "storage/RanksFile.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace vorsinta {

namespace {

constexpr std::string_view ListSection = "Scenarios";
constexpr std::string_view CountKey = "Count";
constexpr std::string_view CurrentKey = "Current";

std::string NameKey(int32_t key)
{
    return "Name_" + std::to_string(key);
}

std::string RanksSectionOf(int32_t key)
{
    return "Scenario_" + std::to_string(key);
}

// Names that SameIniName takes as equal count as one scenario; the one with the lower key stays.
bool IsRepeat(const std::vector<TScenarioEntry>& entries, const std::string& name)
{
    return std::any_of(entries.begin(), entries.end(), [&name](const TScenarioEntry& entry) {
        return SameIniName(entry.Name, name);
    });
}

// Key 0 leads to a section that need not exist: the entry is current, so its ranks are read from
// Index.
TScenarioList SingleScenario()
{
    return TScenarioList{{{FirstScenarioName(), 0}}, 0};
}

// A missing section reads like an empty one. SwitchScenario asks for Index directly because it has
// to tell the two apart.
std::string SectionBody(const TIniDocument& problem, std::string_view section)
{
    return problem.ReadSectionBody(section).value_or("");
}

// Writes the list as it stands, keys 0 to n-1 in order, with the ranks of every scenario but
// the current one in its section. Expects the old layout erased.
void WriteCanonicalList(TIniDocument& problem, const std::vector<std::string>& names,
                        const std::vector<std::string>& bodies, std::size_t current)
{
    if (names.size() == 1 && names.front() == FirstScenarioName()) {
        return; // a problem of one scenario of the first name needs no sections at all
    }
    problem.WriteInteger(ListSection, CountKey, static_cast<int32_t>(names.size()));
    // The names are renumbered from 0, so here a position is also the key that Current has to
    // hold.
    problem.WriteInteger(ListSection, CurrentKey, static_cast<int32_t>(current));
    for (std::size_t k = 0; k < names.size(); ++k) {
        problem.WriteString(ListSection, NameKey(static_cast<int32_t>(k)), names[k]);
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        problem.WriteSectionBody(RanksSectionOf(static_cast<int32_t>(k)),
                                 k == current ? std::string() : bodies[k]);
    }
}

// Every section a scenario may have, including those of scenarios that were left out.
void EraseLayout(TIniDocument& problem)
{
    // Every possible key is erased, whatever Count says; otherwise the lines of a left-out
    // scenario would stay in the file.
    for (int32_t key = 0; key < static_cast<int32_t>(MostScenarios); ++key) {
        problem.EraseSection(RanksSectionOf(key));
    }
    problem.EraseSection(ListSection);
}

// The names and the ranks' lines of every scenario, the current one's from Index.
std::vector<std::string> BodiesOf(const TIniDocument& problem, const TScenarioList& list)
{
    // The result runs parallel to list.Scenarios. With more than one scenario this has to run
    // before EraseLayout, which removes the sections read here.
    std::vector<std::string> bodies;
    for (std::size_t s = 0; s < list.Scenarios.size(); ++s) {
        bodies.push_back(s == list.Current
                             ? SectionBody(problem, RanksSectionName)
                             : SectionBody(problem, RanksSectionOf(list.Scenarios[s].Key)));
    }
    return bodies;
}

void CheckIndex(const TScenarioList& list, std::size_t index)
{
    if (index >= list.Scenarios.size()) {
        throw std::logic_error("no scenario of that number");
    }
}

} // namespace

std::string FirstScenarioName()
{
    return Translate("Scenarios", "Основной");
}

std::vector<std::string> TScenarioList::Names() const
{
    std::vector<std::string> names;
    for (const TScenarioEntry& entry : Scenarios) {
        names.push_back(entry.Name);
    }
    return names;
}

TScenarioList ReadScenarioList(const TIniDocument& problem)
{
    // One snapshot serves all the reads below, so the count, the names and the current number come
    // from the same state of the file.
    const TIniSnapshot file = problem.ReadSnapshot();
    const int32_t count = file.ReadInteger(ListSection, CountKey, 0);
    TScenarioList list;
    // Keys may have gaps where a name was left out: with Count 3 and an empty Name_1 the list
    // holds keys 0 and 2. A Count of 12 reads keys 0 to 8, and one of 0 or below reads none.
    for (int32_t key = 0; key < count && key < static_cast<int32_t>(MostScenarios); ++key) {
        const std::string name = CutToCharacters(
            TrimControls(file.ReadString(ListSection, NameKey(key), "")), MostNameCharacters);
        if (!name.empty() && !IsRepeat(list.Scenarios, name)) {
            list.Scenarios.push_back({name, key});
        }
    }
    if (list.Scenarios.empty()) {
        return SingleScenario();
    }
    // Current holds a key, so it is looked up and turned into a position: key 2 in a list of keys
    // 0 and 2 gives 1. The default -1 matches no key and leads to the first scenario.
    const int32_t current = file.ReadInteger(ListSection, CurrentKey, -1);
    const auto found =
        std::find_if(list.Scenarios.begin(), list.Scenarios.end(),
                     [current](const TScenarioEntry& e) { return e.Key == current; });
    list.Current = found == list.Scenarios.end()
                       ? 0
                       : static_cast<std::size_t>(found - list.Scenarios.begin());
    return list;
}

std::string ScenarioRanksText(const TIniDocument& problem, const TScenarioList& list,
                              std::size_t index)
{
    CheckIndex(list, index);
    const std::string body = index == list.Current
                                 ? SectionBody(problem, RanksSectionName)
                                 : SectionBody(problem, RanksSectionOf(list.Scenarios[index].Key));
    // The heading is that of Index whichever section the lines came from, so LoadRanks can read
    // them like a problem's own ranks.
    return "[" + std::string(RanksSectionName) + "]\n" + body;
}

std::vector<TScenarioRanks> ReadScenarioRanks(const TIniDocument& problem,
                                              const TScenarioList& list, int criteria,
                                              int alternatives)
{
    std::vector<TScenarioRanks> scenarios;
    for (std::size_t s = 0; s < list.Scenarios.size(); ++s) {
        // The rows get their full number before their addresses are taken, as growing the vector
        // later would leave the pointers dangling. The count of criteria must not be negative,
        // since the cast would make it huge.
        std::vector<TSolElem> rows(static_cast<std::size_t>(criteria), TSolElem(""));
        std::vector<TSolElem*> pointers;
        for (TSolElem& row : rows) {
            pointers.push_back(&row);
        }
        LoadRanks(pointers, alternatives,
                  TProblemReading(TIniSnapshot(ScenarioRanksText(problem, list, s))));
        scenarios.push_back({list.Scenarios[s].Name, RankMatrixOf(pointers, alternatives)});
    }
    return scenarios;
}

TScenarioReading ReadScenarios(std::string fileBytes, int criteria, int alternatives)
{
    TScenarioReading reading;
    // A document on the bytes in memory: its reads never go to the file again.
    TIniDocument::EditedBytes(std::move(fileBytes), [&](TIniDocument& problem) {
        // Both reads use the same document, so Ranks[s] belongs to List.Scenarios[s].
        reading.List = ReadScenarioList(problem);
        reading.Ranks = ReadScenarioRanks(problem, reading.List, criteria, alternatives);
    });
    return reading;
}

void SwitchScenario(TIniDocument& problem, std::size_t index)
{
    const TScenarioList list = ReadScenarioList(problem);
    CheckIndex(list, index);
    if (index == list.Current) {
        return;
    }
    const TScenarioEntry& current = list.Scenarios[list.Current];
    const TScenarioEntry& target = list.Scenarios[index];
    // Both texts are taken before the first write, because the writes below replace the sections
    // they come from.
    const std::optional<std::string> ranks = problem.ReadSectionBody(RanksSectionName);
    const std::string targetRanks = SectionBody(problem, RanksSectionOf(target.Key));

    TIniDocument::TWriteBatch batch(problem);
    problem.WriteSectionBody(RanksSectionOf(current.Key), ranks.value_or(""));
    // When Index was absent and the target has no ranks either, no empty Index is created, so
    // switching adds no section that the problem did not have.
    if (ranks || !targetRanks.empty()) {
        problem.WriteSectionBody(RanksSectionName, targetRanks);
    }
    problem.WriteSectionBody(RanksSectionOf(target.Key), "");
    // The key is stored, not the index, since a switch leaves the numbering and its gaps as they
    // are.
    problem.WriteInteger(ListSection, CurrentKey, target.Key);
    batch.Commit();
}

void AddScenario(TIniDocument& problem, const std::string& name)
{
    const TScenarioList list = ReadScenarioList(problem);
    if (list.Scenarios.size() >= MostScenarios) {
        throw std::logic_error("a problem holds at most nine scenarios");
    }
    std::vector<std::string> names = list.Names();
    std::vector<std::string> bodies = BodiesOf(problem, list);
    names.push_back(name);
    bodies.push_back(bodies[list.Current]); // the new one starts from the current ranks

    TIniDocument::TWriteBatch batch(problem);
    EraseLayout(problem);
    // The new scenario is last and current, so its copied ranks are the ones already in Index,
    // which is not rewritten. The former current one gets its ranks written into its own section.
    WriteCanonicalList(problem, names, bodies, names.size() - 1);
    batch.Commit();
}

void RenameScenario(TIniDocument& problem, std::size_t index, const std::string& name)
{
    const TScenarioList list = ReadScenarioList(problem);
    CheckIndex(list, index);
    std::vector<std::string> names = list.Names();
    names[index] = name;
    // A lone scenario may have no sections yet, so the layout is built from nothing, or dropped
    // when the new name is the default one.
    if (list.Scenarios.size() == 1) {
        TIniDocument::TWriteBatch batch(problem);
        EraseLayout(problem);
        // Reading the bodies after the erasure works only because the one scenario is current and
        // its ranks are in Index, which EraseLayout leaves alone.
        WriteCanonicalList(problem, names, BodiesOf(problem, list), 0);
        batch.Commit();
        return;
    }
    problem.WriteString(ListSection, NameKey(list.Scenarios[index].Key), name);
}

void RemoveScenario(TIniDocument& problem, std::size_t index)
{
    TScenarioList list = ReadScenarioList(problem);
    CheckIndex(list, index);
    if (list.Scenarios.size() == 1) {
        throw std::logic_error("the last scenario is never removed");
    }
    TIniDocument::TWriteBatch batch(problem);
    if (index == list.Current) {
        // Switching first brings the neighbour's ranks into Index, which the rewrite below does
        // not touch. The list is read again because Current has changed; the order has not, so
        // index still names the scenario to remove.
        SwitchScenario(problem, index + 1 < list.Scenarios.size() ? index + 1 : index - 1);
        list = ReadScenarioList(problem);
    }
    std::vector<std::string> names = list.Names();
    std::vector<std::string> bodies = BodiesOf(problem, list);
    std::size_t current = list.Current;
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(index));
    bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(index));
    // Erasing an entry moves those after it down by one. With three scenarios, removing the
    // current 1 switches to 2, which becomes 1; removing the current 2 switches to 1, which stays.
    if (current > index) {
        --current;
    }
    EraseLayout(problem);
    WriteCanonicalList(problem, names, bodies, current);
    batch.Commit();
}

void DropOtherScenarios(TIniDocument& problem)
{
    // A problem without the section is not written at all. Otherwise Index keeps the current
    // scenario's ranks, while its name goes with the list and reads as FirstScenarioName() from
    // then on.
    if (problem.ReadSectionBody(ListSection)) {
        TIniDocument::TWriteBatch batch(problem);
        EraseLayout(problem);
        batch.Commit();
    }
}

} // namespace vorsinta
