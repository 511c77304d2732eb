#pragma once

#include "model/TSolElem.h"
#include "storage/IniDocument.h"
#include "storage/ProblemFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorsinta {

// The evaluation matrix's ranks and result as the problem file holds them; the scoring itself
// is model/Scoring.h.

// Fills IndexQ and IndexA[0..LocalACount-1] of every row from the ranks the file holds (1 for
// a missing one).
// A stored rank of 0 or below cannot be scored and is taken as 1; a rank above 10 is kept.
void LoadRanks(const std::vector<TSolElem*>& rows, int LocalACount, const TIniDocument& doc);
// The same from a reading the caller has made already.
void LoadRanks(const std::vector<TSolElem*>& rows, int LocalACount, const TProblemReading& problem);

// Writes the importance rank of every row and its ranks of the alternatives in one file
// replacement. Ranks beyond the present counts stay in the file.
void SaveRanks(const std::vector<TSolElem*>& rows, int LocalACount, TIniDocument& doc);

// Replaces lines by one line per alternative ("<name> <percent>%"), an empty line and
// "Лучший выбор : <name of the best>". The names are read from the document at every call,
// as ReadAlternativeName reads them.
void ShowResult(const std::vector<TSolElem*>& rows, int LocalACount, const TIniDocument& doc,
                std::vector<std::string>& lines, std::string_view decimalSeparator);
// The same with the names of a reading the caller has made already.
void ShowResult(const std::vector<TSolElem*>& rows, int LocalACount, const TProblemReading& problem,
                std::vector<std::string>& lines, std::string_view decimalSeparator);

} // namespace vorsinta
