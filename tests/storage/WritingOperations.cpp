#include "WritingOperations.h"

#include "model/Scoring.h"
#include "model/TSolElem.h"
#include "storage/Judgements.h"

#include <memory>

namespace vorsinta::testkit {

namespace {

constexpr int kCount = 9;

void SaveTheRanks(TIniDocument& doc, int step)
{
    std::vector<std::unique_ptr<TSolElem>> owned;
    std::vector<TSolElem*> rows;
    for (int i = 0; i < kCount; ++i) {
        owned.push_back(std::make_unique<TSolElem>("Критерий " + std::to_string(i)));
        TSolElem& row = *owned.back();
        row.IndexQ = 1 + (step + i) % 10;
        for (int j = 0; j < kCount; ++j) {
            row.IndexA[static_cast<size_t>(j)] = 1 + (step * 7 + i * 3 + j) % 10;
        }
        rows.push_back(&row);
    }
    SaveRanks(rows, kCount, doc);
}

// A list page's save: the section erased and written whole, names, then Count.
void SaveAList(TIniDocument& doc, const char* section, const char* prefix, const char* name,
               int step)
{
    TIniDocument::TWriteBatch batch(doc);
    doc.EraseSection(section);
    const int count = 9 - step % 8;
    for (int i = 0; i < count; ++i) {
        doc.WriteString(section, prefix + std::to_string(i),
                        std::string(name) + " " + std::to_string(step) + "." + std::to_string(i));
    }
    doc.WriteInteger(section, "Count", count);
    doc.UpdateFile();
    batch.Commit();
}

} // namespace

const std::vector<TWritingOperation>& WritingOperations()
{
    static const std::vector<TWritingOperation> operations = {
        {"save_alternatives",
         [](TIniDocument& doc, int step) { SaveAList(doc, "Alt", "A_", "Вариант", step); }},
        {"save_criteria",
         [](TIniDocument& doc, int step) { SaveAList(doc, "Qual", "Q_", "Критерий", step); }},
        {"rebuild_judgements", [](TIniDocument& doc, int) { NormaliseJudgements(doc); }},
        {"save_ranks", SaveTheRanks},
    };
    return operations;
}

void RunWritingStep(TIniDocument& doc, int step)
{
    const auto& operations = WritingOperations();
    operations[static_cast<size_t>(step) % operations.size()].Run(doc, step);
}

} // namespace vorsinta::testkit
