#pragma once

#include "model/Analysis.h"
#include "model/AnalysisText.h"

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>
#include <vector>

class QFontMetricsF;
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

// The widths of the chart's texts, kept from one paint to the next: measuring a text costs
// laying it out, and after an edit the names are the same and only the shares are new. Holds
// the texts of the last two paints, in one font.
class TChartTextWidths {
public:
    qreal Of(const QFontMetricsF& metrics, const QString& text);
    // Forgets the texts the paint before did not use; all of them when the font is another.
    void StartPaint(const QFont& font);

private:
    QFont FFont;
    QHash<QString, qreal> FThisPaint;
    QHash<QString, qreal> FLastPaint;
};

// Draws the bars into the rectangle with the painter's font: one line per alternative, its name
// at the left (elided when long), a bar whose length is in proportion to the share (the
// greatest share the longest) and the share beside it; the first place in the page's lime,
// the others in aqua. The page's chart tab and the report both draw with it; the chart tab
// keeps the widths for its next paint.
void DrawShareChart(QPainter& painter, const QRectF& area, const std::vector<TShareBar>& bars);
void DrawShareChart(QPainter& painter, const QRectF& area, const std::vector<TShareBar>& bars,
                    TChartTextWidths& widths);

} // namespace vorsinta
