#pragma once

#include "model/Analysis.h"
#include "model/AnalysisText.h"
#include "model/Sweep.h"
#include "pages/PageNavigation.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "storage/ProblemFile.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vorsinta {

class TAnalysisTabs;
class TBitBtn;
class TProblemReading;
class TAnnouncer;
class TRobustnessWorker;
class TSolElem;
class TStGCollect;
class TRowRanks;
class TUndoButtons;
class TUndoStacks;
struct TRestoredChange;

// The evaluation matrix page: the user ranks every criterion and every alternative under it,
// and sees the weighted share of every alternative and the best choice after every edit.
//
// Everything is rebuilt from the current problem at every show, from one read of its file; the
// ranks live in the rows of the grid until the page is left, and leaving it (back, or closing the
// window) writes them in one file replacement.
//
// Beside the result lines the page gives an analysis of the result: a two-line verdict always,
// and on the button "Анализ" four tabs in the help text's place. The robustness figure is
// computed off the user-interface thread and shown when it arrives.
class TFormSol2010 : public TForm {
    Q_OBJECT

public:
    // Counts of a problem file changed by other means are brought into this range before the
    // matrix is built from them.
    static constexpr int32_t MaxCount = MostListedNames;
    // The number of rows or columns the matrix has for a count the problem file holds.
    static int32_t ShownCount(int32_t storedCount) { return std::clamp(storedCount, 1, MaxCount); }

    explicit TFormSol2010(QWidget* parent = nullptr);
    ~TFormSol2010() override;

    // Links.Prev: the page that the backward command shows (the criteria page).
    TPageLinks Links;

    TStGCollect* StGSol = nullptr;
    QFrame* PMove = nullptr;
    TBitBtn* ButPrev = nullptr;
    TBitBtn* ButNext = nullptr;
    // Its menu saves the report of the choice (PDF, HTML, CSV) or prints it.
    TBitBtn* ButReport = nullptr;
    QAction* SaveReport = nullptr;
    QAction* PrintReport = nullptr;
    QFrame* Panel1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* MemoInfo = nullptr;
    QPushButton* ButAnalysis = nullptr; // checked: the tabs in Memo1's place
    QLabel* LabelVerdict = nullptr;
    TAnalysisTabs* TabsAnalysis = nullptr;
    TRobustnessWorker* RobustnessWorker = nullptr;
    // Tells a screen reader the result after an edit that changed the best choice or the verdict.
    TAnnouncer* Announcer = nullptr;

    int32_t AlternativesCount() const { return LocalACount; }
    // The names of the alternatives as the page read them at its show (one per column).
    const std::vector<std::string>& AlternativeNames() const { return FAnalysisNames.Alternatives; }
    int32_t CriteriaCount() const { return LocalQCount; }

    // Records every committed rank as a step, with the buttons as icons left of ButPrev (see
    // UndoStacks.h).
    void UseUndo(TUndoStacks& stacks);
    TUndoButtons* UndoButtons = nullptr;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreateReportButton();
    void SetUpGrid();
    void SetColumnWidths();
    void BuildRows(const TProblemReading& problem);
    void FillHeader(const TProblemReading& problem);

    QString StGSolAsStringXE(int ACol, int ARow) const;
    TColor StGSolAsColorBkXE(int ACol, int ARow) const;
    bool StGSolTestEdit(int ACol, int ARow) const;
    void StGSolInGrid(int ACol, int ARow, const QString& St);
    void ButPrevClick();
    void SaveReportExecute();
    void PrintReportExecute();

    std::vector<TSolElem*> Rows() const;
    void LoadRanks(const TProblemReading& problem);
    void SaveRanks();
    void ShowResult();
    void ShowStoredRanks();

    void CreateAnalysisControls();
    void ButAnalysisToggled(bool shown);
    void GiveFocusToGrid();
    void ReadNames(const TProblemReading& problem);
    void RefreshAnalysis();
    void RobustnessReady(const TRobustness& robustness);
    void ShowAnalysis();
    void AnnounceChangedResult();
    // The sweep of the grid's current cell (of its row's importance on a name), from the ranks
    // as they are now: ten scorings, quick enough for every move of the cell.
    std::optional<TSweep> CurrentCellSweep() const;
    void ShowCurrentCellSweep();
    // With the analysis shown, the panel takes half of what the window gains in height, so
    // that the charts grow with the window; the help text keeps its height.
    void FitPanelHeight();

    void RecordRank(int ACol, int ARow, int32_t before);
    void ShowRestored(const TRestoredChange& change);

    int32_t LocalACount = 0;
    int32_t LocalQCount = 0;
    TUndoStacks* FUndoStacks = nullptr;
    std::unique_ptr<TRowRanks> FRanks; // the rows, as undo sets a rank in them

    QHBoxLayout* FInfoLayout = nullptr;
    TAnalysis FAnalysis = Analyse({});      // of no matrix until the first show
    std::optional<TRobustness> FRobustness; // nothing while it is being computed
    TAnalysisNames FAnalysisNames; // read at the show, for the result lines and the analysis
    // The best choice and the verdict last told (or found at the show, which tells nothing):
    // empty until the show's result is complete.
    std::string FToldResult;
};

} // namespace vorsinta
