#pragma once

#include "model/Analysis.h"
#include "model/AnalysisText.h"
#include "model/Sweep.h"

#include <QTabWidget>
#include <optional>

class QPlainTextEdit;

namespace vorsinta {

class TScenarioPanel;
class TShareChartView;
class TSweepPanel;

// The analysis of the matrix page in six tabs: the chart of shares, why the winner won, what
// would change the choice, what in the matrix cannot matter, the sweep of the current cell, and
// the problem's scenarios side by side.
class TAnalysisTabs : public QTabWidget {
    Q_OBJECT

public:
    explicit TAnalysisTabs(QWidget* parent = nullptr);

    // Shows the analysis; robustness is nothing while it is being computed. Only the tab in
    // front is filled at once, each other one when it comes to the front.
    void Show(const TAnalysis& analysis, const std::optional<TRobustness>& robustness,
              const TAnalysisNames& names);
    // The sweep of the grid's current cell, nothing when the matrix cannot be analysed. Set
    // keeps it for the next fill; Show fills the tab at once when it is in front.
    void SetSweep(std::optional<TSweep> sweep) { FSweep = std::move(sweep); }
    void ShowSweep(std::optional<TSweep> sweep);

    TShareChartView* Chart = nullptr;
    QPlainTextEdit* Why = nullptr;
    QPlainTextEdit* Change = nullptr;
    QPlainTextEdit* Remarks = nullptr;
    TSweepPanel* Sweep = nullptr;
    TScenarioPanel* Scenarios = nullptr;

private:
    void FillCurrentTab();

    TAnalysis FAnalysis = Analyse({});
    std::optional<TRobustness> FRobustness;
    TAnalysisNames FNames;
    std::optional<TSweep> FSweep;
};

} // namespace vorsinta
