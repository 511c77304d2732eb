#pragma once

#include "model/Analysis.h"
#include "model/AnalysisText.h"

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace vorsinta {

// One bar of the chart of shares: an alternative, its share and whether it stands first.
struct TShareBar {
    QString Name;
    double Percent = 0;
    QString ShareText; // "45,08 %"
    bool Winner = false;
};

// The bars of an analysis in list order; the winner and every alternative of an exactly equal
// score are marked.
std::vector<TShareBar> ShareBars(const TAnalysis& analysis, const TAnalysisNames& names);

// Draws the bars into the rectangle with the painter's font: one line per alternative, its name
// at the left (elided when long), a bar whose length is in proportion to the share (the
// greatest share the longest) and the share beside it; the first place in the page's lime,
// the others in aqua. The page's chart tab and the report both draw with it.
void DrawShareChart(QPainter& painter, const QRectF& area, const std::vector<TShareBar>& bars);

} // namespace vorsinta
