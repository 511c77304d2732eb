#pragma once

#include "pages/ShareChart.h"

#include <QWidget>
#include <vector>

namespace vorsinta {

// The chart of shares as a widget: the bars drawn by the chart routine into its own area.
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
