#pragma once

#include "chart/ShareChart.h"

#include <QWidget>
#include <vector>

namespace vorsinta {

// The chart of shares as a widget: the bars drawn by the chart routine into its own area. A
// screen reader gets the bars as text: the first place in the accessible name, every bar's
// share in the description.
class TShareChartView : public QWidget {
public:
    explicit TShareChartView(QWidget* parent = nullptr);

    void SetBars(std::vector<TShareBar> bars);
    const std::vector<TShareBar>& Bars() const { return FBars; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TShareBar> FBars;
};

} // namespace vorsinta
