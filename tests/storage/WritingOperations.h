#pragma once

#include "storage/IniDocument.h"

#include <functional>
#include <string>
#include <vector>

namespace vorsinta::testkit {

// The program's writing operations on a problem of 9 criteria and 9 alternatives, each with
// contents that follow from a step number, so that two runs of the same steps from the same
// file give the same bytes.
struct TWritingOperation {
    std::string Name;
    std::function<void(TIniDocument& doc, int step)> Run;
};

// Saving the list of alternatives, saving the list of criteria, rebuilding the judgements
// for the counts the lists have, saving the ranks. Steps 0 to 3 turn an empty file into a
// full problem of 9 alternatives and 8 criteria.
const std::vector<TWritingOperation>& WritingOperations();

// The operation of a step: the operations in turn.
void RunWritingStep(TIniDocument& doc, int step);

} // namespace vorsinta::testkit
