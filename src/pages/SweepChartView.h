#pragma once

#include "model/AnalysisText.h"
#include "model/Sweep.h"

#include <QWidget>
#include <optional>

namespace vorsinta {

// The sweep chart as a widget that grows with the window. A screen reader gets the chart as
// text: the line in words as the accessible name, what is swept and the table behind the
// chart, rank by rank, as the description. A legend name cut short shows whole as a tooltip.
class TSweepChartView : public QWidget {
public:
    explicit TSweepChartView(QWidget* parent = nullptr);

    // Nothing: an empty chart (a matrix that cannot be analysed).
    void SetSweep(std::optional<TSweep> sweep, TAnalysisNames names);
    const std::optional<TSweep>& Sweep() const { return FSweep; }

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF ChartArea() const;

    std::optional<TSweep> FSweep;
    TAnalysisNames FNames;
};

} // namespace vorsinta
