#pragma once

#include "model/AnalysisText.h"
#include "model/Sweep.h"

#include <QWidget>
#include <optional>

class QLabel;

namespace vorsinta {

class TSweepChartView;

// The tab "Чувствительность": what is swept, the sweep chart, and the best choice over the
// ranks in words under it.
class TSweepPanel : public QWidget {
public:
    explicit TSweepPanel(QWidget* parent = nullptr);

    // Without a sweep, the reason in the first line and an empty chart.
    void Show(const std::optional<TSweep>& sweep, const TAnalysisNames& names,
              const QString& noSweepText);

    QLabel* Title = nullptr;
    TSweepChartView* Chart = nullptr;
    QLabel* Verdict = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A page's tabs do not ask their pages for a height for their width: the lines get the
    // height of their wrapped text here, and the chart what is left.
    void FitLines();
};

} // namespace vorsinta
