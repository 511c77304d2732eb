#pragma once

#include "pages/Start.h"
#include "storage/UndoStep.h"

#include <set>
#include <string>

class QGroupBox;

namespace vorsinta {

class TUndoButtons;
class TUndoStacks;
struct TRestoredChange;
struct TUndoLabel;

// The problems and templates page: the problems (<name>.vrz) and the templates (<name>.vrt)
// of the data folder in two lists, the commands that add, rename and delete them, save a
// problem as a template and add a problem by a template, and the choice of the problem to
// work on. Every change goes to the data folder at once; the page never touches the current
// problem document except to open the chosen one.
class TFormListProblem : public TFormStart {
    Q_OBJECT

public:
    explicit TFormListProblem(QWidget* parent = nullptr);
    ~TFormListProblem() override;

    // ---- Commands on problems ----------------------------------------------------------------

    // Adds a row named "Задача номер <k + 1>" at the end and opens its editor; the file is made
    // when the edit ends.
    void ButInsertClick() override;
    // Opens the editor on the selected problem's name.
    void ButEditClick() override;
    // Asks, deletes the selected problem's file, then removes its row.
    void DeleteExecute() override;
    // Saves the selected problem as the template "Шаблон <name>" and selects that template.
    void SaveAsPrimerExecute();
    // Adds the problem made from the selected template and selects it.
    void LoadPrimerExecute();
    // Back to the introduction page.
    void PrevExecute() override;
    // Makes the selected problem the current problem and goes on to the alternatives page.
    void NextExecute() override;

    // ---- Commands on templates ---------------------------------------------------------------

    void ButEditlPrimerClick();
    void DelPrimerExecute();

    // ---- Events of the grids -----------------------------------------------------------------

    bool StGListTestEdit(TStGCollect* Sender, int ACol, int ARow);
    // Creates the file of an added row or renames the problem's file; a renamed problem stays
    // selected. A name typed on the blank row of an empty list makes the first problem.
    void StGListInGrid(QLineEdit* Sender, int ACol, int ARow, const QString& St);
    bool StGPrimerTestEdit(TStGCollect* Sender, int ACol, int ARow);
    void StGPrimerInGrid(QLineEdit* Sender, int ACol, int ARow, const QString& St);
    QString StGPrimerAsStringXE(TStGCollect* Sender, int ACol, int ARow);
    int StGPrimerCompXE(TStGCollect* Sender, TObject* Key1, TObject* Key2);

    // The item at list position Index of StGPrimer.
    TLElem* TemplateItem(int Index) const;

    // Records every change of the data folder as a step of the store, sends deleted files to
    // the trash, and puts the buttons between ButDelete and the templates (see UndoStacks.h).
    void UseUndo(TUndoStacks& stacks);
    TUndoButtons* UndoButtons = nullptr;

    // ---- Controls ----------------------------------------------------------------------------

    QGroupBox* GroupBox1; // "Шаблоны": ButEditlPrimer, ButDelPimer
    TBitBtn* ButEditlPrimer;
    TBitBtn* ButDelPimer;
    TBitBtn* ButSavePrimer;
    TBitBtn* ButLoadPrimer;
    TStGCollect* StGPrimer;

    QAction* N1; // separator
    QAction* N2; // "Сохранить как шаблон"
    QMenu* PMenuPrimer;
    QAction* MenuEditPrimer; // F2 on the templates grid
    QAction* MenuLoadPrimer;
    QAction* N6; // separator
    QAction* MenuDelPrimer;

    QAction* SaveAsPrimer;
    QAction* LoadPrimer;
    QAction* DelPrimer;

protected:
    // Lists the problems and the templates of the data folder afresh.
    void FormShow() override;

private:
    void LoadProblems();
    void LoadTemplates();
    void CreateTemplateControls();
    void CreateTemplateMenuAndActions();
    // Inserts a row with the default name, without a file; null when the order refuses it.
    TLElem* AddProblemRow();
    // A row added on the page whose name has not yet become a file.
    bool IsWithoutFile(const TLElem* item) const;
    // "Ошибка" without an icon, as every refusal of this page.
    void Refuse(const QString& text);
    // "Вопрос", Yes and No, No the default; true for Yes.
    bool Ask(const QString& text);
    // The store's steps; each only with stacks, DeleteFile removing the file without them.
    void RecordChange(const std::filesystem::path& file, const TFileBytes& before,
                      const QString& description);
    void RecordRename(const std::filesystem::path& from, const std::filesystem::path& to,
                      const QString& description);
    void DeleteFile(bool isTemplate, const std::string& name);
    void ShowRestored(const TRestoredChange& change);

    // Rows added on the page that have no file yet; emptied whenever the list is reloaded.
    std::set<const TLElem*> FItemsWithoutFile;
    TUndoStacks* FUndoStacks = nullptr;
};

} // namespace vorsinta
