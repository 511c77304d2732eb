#pragma once

#include "model/AnalysisText.h"
#include "model/Sweep.h"

#include <string>
#include <vector>

namespace vorsinta {

// The texts of a sweep in the user's language, one home for the tab "Чувствительность", its
// accessible text and the report. Names stand in «».

// What is swept: "Важность критерия «Стоимость» от 1 до 10, остальные оценки как сейчас".
std::string SweepTitle(const TSweep& sweep, const TAnalysisNames& names);

// The best choice over the ranks: "При важности 1–3 лучший выбор — «A», при 4–10 — «B»."
// A range of an exact tie says who shares the first place.
std::string SweepVerdict(const TSweep& sweep, const TAnalysisNames& names);

// What the axis of the swept rank counts: "Важность" or "Оценка".
std::string SweepAxisName(const TSweep& sweep);

// The table behind the chart, one line per rank: "Важность 3 (сейчас): «A» 28,96 %, …;
// лучший выбор — «C»".
std::vector<std::string> SweepTableLines(const TSweep& sweep, const TAnalysisNames& names);

} // namespace vorsinta
