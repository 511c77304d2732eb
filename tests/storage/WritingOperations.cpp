/*
 * Supplies a table of named writes to a problem document, covering name lists, judgements and
 * ranks, and a function that picks one by step number. The content depends only on the step, so a
 * caller can repeat a step and expect the same data.
 */
#include "WritingOperations.h"

#include "model/TSolElem.h"
#include "storage/Judgements.h"
#include "storage/ProblemFile.h"
#include "storage/RanksFile.h"

#include <memory>

namespace vorsinta::testkit {

namespace {

constexpr int RowCount = 9;

// Ranks stay within 1 to 10 for steps from zero up; a negative step could give less, as % keeps
// the sign. Step 2, row 3, column 4 gives 1 + 27 % 10 = 8.
void SaveTheRanks(TIniDocument& doc, int step)
{
    std::vector<std::unique_ptr<TSolElem>> owned;
    std::vector<TSolElem*> rows;
    for (int i = 0; i < RowCount; ++i) {
        owned.push_back(std::make_unique<TSolElem>("Критерий " + std::to_string(i)));
        TSolElem& row = *owned.back();
        row.IndexQ = 1 + (step + i) % 10;
        for (int j = 0; j < RowCount; ++j) {
            row.IndexA[static_cast<size_t>(j)] = 1 + (step * 7 + i * 3 + j) % 10;
        }
        rows.push_back(&row);
    }
    SaveRanks(rows, RowCount, doc);
}

// A list page's save: the section written whole, names, then Count.
void SaveAList(TIniDocument& doc, TNameList list, const char* name, int step)
{
    std::vector<std::string> names;
    // Runs from 9 down to 2 and is never empty. Under RunWritingStep the alternatives get steps 0,
    // 4, 8 and so on, hence 9 or 5 names, and the criteria 8 or 4.
    const int count = 9 - step % 8;
    for (int i = 0; i < count; ++i) {
        names.push_back(std::string(name) + " " + std::to_string(step) + "." + std::to_string(i));
    }
    WriteNameList(doc, list, names);
}

} // namespace

const std::vector<TWritingOperation>& WritingOperations()
{
    static const std::vector<TWritingOperation> operations = {
        {"save_alternatives",
         [](TIniDocument& doc, int step) {
             SaveAList(doc, TNameList::Alternatives, "Вариант", step);
         }},
        {"save_criteria", [](TIniDocument& doc,
                             int step) { SaveAList(doc, TNameList::Criteria, "Критерий", step); }},
        {"rebuild_judgements", [](TIniDocument& doc, int) { NormaliseJudgements(doc); }},
        {"save_ranks", SaveTheRanks},
    };
    return operations;
}

void RunWritingStep(TIniDocument& doc, int step)
{
    // The order of the table decides what a step does: with four entries, step 6 rebuilds the
    // judgements.
    const auto& operations = WritingOperations();
    operations[static_cast<size_t>(step) % operations.size()].Run(doc, step);
}

} // namespace vorsinta::testkit
