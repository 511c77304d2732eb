#pragma once

#include "model/Analysis.h"
#include "model/AnalysisText.h"

#include <QTabWidget>
#include <optional>

class QPlainTextEdit;

namespace vorsinta {

class TShareChartView;

// The analysis of the matrix page in four tabs: the chart of shares, why the winner won, what
// would change the choice, and what in the matrix cannot matter.
class TAnalysisTabs : public QTabWidget {
    Q_OBJECT

public:
    explicit TAnalysisTabs(QWidget* parent = nullptr);

    // Shows the analysis; robustness is nothing while it is being computed. Only the tab in
    // front is filled at once, each other one when it comes to the front.
    void Show(const TAnalysis& analysis, const std::optional<TRobustness>& robustness,
              const TAnalysisNames& names);

    TShareChartView* Chart = nullptr;
    QPlainTextEdit* Why = nullptr;
    QPlainTextEdit* Change = nullptr;
    QPlainTextEdit* Remarks = nullptr;

private:
    void FillCurrentTab();

    TAnalysis FAnalysis = Analyse({});
    std::optional<TRobustness> FRobustness;
    TAnalysisNames FNames;
};

} // namespace vorsinta
