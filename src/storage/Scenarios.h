#pragma once

#include "model/ScenarioComparison.h"
#include "storage/IniDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorsinta {

// The scenarios of a problem: named sets of ranks over its one list of alternatives and one
// list of criteria. Section Index always holds the ranks of the current scenario, so that
// everything that reads a problem sees it as before; the others are kept in sections of their
// own, which nothing else in the program reads:
//
//   [Scenarios]     Count        the number of scenarios, 1 to 9
//                   Current      the number of the current scenario
//                   Name_<k>     the name of scenario k
//   [Scenario_<k>]  the ranks of scenario k, the keys and lines of section Index; empty for
//                   the current scenario, whose ranks are in Index
//
// A problem without section Scenarios has one scenario, "Основной". A switch moves whole
// sections' lines, so that switching there and back gives the file's bytes again.
// A file changed by hand is read as far as it is sound: a scenario whose name is missing,
// empty or a repeat is left out, more than nine are cut, and a current number that names no
// scenario makes the first one current.

inline constexpr std::size_t MostScenarios = 9;
// The name of the one scenario of a problem without scenarios, in the user's language: a
// default the program shows, not data (a name written in the file stays as it was written).
std::string FirstScenarioName();

struct TScenarioEntry {
    std::string Name;
    int32_t Key = 0; // the k of its sections
};

struct TScenarioList {
    std::vector<TScenarioEntry> Scenarios; // in their order; never empty
    std::size_t Current = 0;               // an index into Scenarios

    std::vector<std::string> Names() const;
};

TScenarioList ReadScenarioList(const TIniDocument& problem);

// The ranks of scenario index of the list as section Index would hold them: a text with one
// section "[Index]", to be read as the problem's ranks are read.
std::string ScenarioRanksText(const TIniDocument& problem, const TScenarioList& list,
                              std::size_t index);

// The ranks of every scenario as the matrix page loads them, for that many criteria and
// alternatives.
std::vector<TScenarioRanks> ReadScenarioRanks(const TIniDocument& problem,
                                              const TScenarioList& list, int criteria,
                                              int alternatives);

// The list and every scenario's ranks, from a file's bytes as they were read once.
struct TScenarioReading {
    TScenarioList List;
    std::vector<TScenarioRanks> Ranks;
};
TScenarioReading ReadScenarios(std::string fileBytes, int criteria, int alternatives);

// Each operation below reaches the file in one replacement.

// Makes scenario index current: its ranks go into Index, the current ones into its section.
void SwitchScenario(TIniDocument& problem, std::size_t index);

// Adds a scenario of that name holding the current ranks, and makes it current.
void AddScenario(TIniDocument& problem, const std::string& name);

void RenameScenario(TIniDocument& problem, std::size_t index, const std::string& name);

// Removes scenario index; when it was current, the one after it (or before it, for the last)
// becomes current. The last scenario is never removed (std::logic_error).
void RemoveScenario(TIniDocument& problem, std::size_t index);

// Leaves the problem with its current scenario alone, as a template keeps it.
void DropOtherScenarios(TIniDocument& problem);

} // namespace vorsinta
