/*
 * Paints a sweep as one line per alternative over the ranks, with percent on the vertical axis and
 * a legend at the right. DrawSweepChart rejects empty input, saves the painter's state and hands
 * over to TChartPainter, which fixes the layout and the percent range once and then turns ranks
 * and percents into positions through X and Y. Later steps paint over earlier ones, so their order
 * decides what stays visible. Colour and marker shape both follow from an alternative's index,
 * which is what ties a legend entry to its line.
 */
#include "chart/SweepChart.h"

#include "model/RankEntry.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vorsinta {

namespace {

// Okabe and Ito's palette for colour-blind readers, yellow last but one: it is the faintest on
// white. A ninth alternative takes grey.
constexpr std::array<QRgb, 9> Palette = {0xE69F00, 0x56B4E9, 0x009E73, 0xD55E00, 0x0072B2,
                                         0xCC79A7, 0x000000, 0xF0E442, 0x999999};

constexpr qreal Gap = 6;
// Also sets the size of the tie frame, the least height of a legend entry and the plot's top
// margin, so a change here moves those too.
constexpr qreal MarkerRadius = 4.5;
constexpr qreal LegendMarkerWidth = 22; // a short line with the marker on it
constexpr qreal LegendShare = 0.4;      // of the width at most, for the legend
constexpr qreal LineWidth = 2;
constexpr int RankCount = HighestRank - LowestRank + 1;
const QColor AxisColour(0x44, 0x44, 0x44);
const QColor GridColour(0xDD, 0xDD, 0xDD);
// Under the current rank's mark.
QString NowText()
{
    return QCoreApplication::translate("vorsinta::SweepChart", "сейчас");
}

enum class TShape {
    Circle,
    Square,
    TriangleUp,
    Diamond,
    TriangleDown,
    Pentagon,
    Star,
    Hexagon,
    Cross
};
// As many shapes as colours, so both repeat together: index 9 looks the same as index 0. A list of
// another length would pair them differently after the first round.
constexpr std::array<TShape, 9> Shapes = {TShape::Circle,  TShape::Square,       TShape::TriangleUp,
                                          TShape::Diamond, TShape::TriangleDown, TShape::Pentagon,
                                          TShape::Star,    TShape::Hexagon,      TShape::Cross};

// A regular polygon of the given corners around centre, the first corner at the angle (degrees,
// 0 pointing up); with an inner radius, a star of that many points.
QPolygonF RegularPolygon(QPointF centre, qreal radius, int corners, qreal firstAngle,
                         qreal innerRadius = 0)
{
    // Corners run clockwise from the top, because y grows downwards: with four corners and a first
    // angle of 0, k = 1 lies at 90 degrees, straight to the right. A star has twice the points,
    // the odd ones on the inner radius.
    QPolygonF polygon;
    const int points = innerRadius > 0 ? 2 * corners : corners;
    for (int k = 0; k < points; ++k) {
        const qreal r = innerRadius > 0 && k % 2 == 1 ? innerRadius : radius;
        const qreal angle = (firstAngle + 360.0 * k / points) * std::numbers::pi / 180;
        polygon << centre + QPointF(r * std::sin(angle), -r * std::cos(angle));
    }
    return polygon;
}

QPainterPath MarkerPath(TShape shape, QPointF at, qreal r)
{
    QPainterPath path;
    switch (shape) {
    case TShape::Circle:
        path.addEllipse(at, r, r);
        break;
    case TShape::Square:
        // A side of 1.7 r gives an area of 2.89 r squared, close to the circle's 3.14 r squared.
        path.addRect(QRectF(at.x() - r * 0.85, at.y() - r * 0.85, r * 1.7, r * 1.7));
        break;
    case TShape::TriangleUp:
        path.addPolygon(RegularPolygon(at, r * 1.2, 3, 0));
        break;
    case TShape::Diamond:
        path.addPolygon(RegularPolygon(at, r * 1.2, 4, 0));
        break;
    case TShape::TriangleDown:
        path.addPolygon(RegularPolygon(at, r * 1.2, 3, 180));
        break;
    case TShape::Pentagon:
        path.addPolygon(RegularPolygon(at, r * 1.1, 5, 0));
        break;
    case TShape::Star:
        path.addPolygon(RegularPolygon(at, r * 1.35, 5, 0, r * 0.6));
        break;
    case TShape::Hexagon:
        path.addPolygon(RegularPolygon(at, r * 1.05, 6, 0));
        break;
    case TShape::Cross: {
        // A diagonal four-pointed star with an upright plus laid over it. The three outlines
        // overlap, so simplified() merges them into one; otherwise the pen would draw the inner
        // edges and the odd-even fill would leave holes.
        const qreal t = r * 0.4; // half the bar's thickness
        path.addPolygon(RegularPolygon(at, r * 1.2, 4, 45, t));
        path.addRect(QRectF(at.x() - r, at.y() - t, 2 * r, 2 * t));
        path.addRect(QRectF(at.x() - t, at.y() - r, 2 * t, 2 * r));
        path = path.simplified();
        break;
    }
    }
    // addPolygon leaves the outline open, and without this the pen would leave out its last edge.
    path.closeSubpath();
    return path;
}

// Leaves its own pen and brush set on the painter, so a caller must set what it needs afterwards.
void DrawMarker(QPainter& painter, std::size_t alternative, QPointF at)
{
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(SweepColor(alternative));
    painter.drawPath(MarkerPath(Shapes[alternative % Shapes.size()], at, MarkerRadius));
}

// The range of the y axis: from the ten below the least share to the ten above the greatest,
// so that lines close together stay apart.
struct TPercentRange {
    double Bottom = 0;
    double Top = 100;
};

TPercentRange AxisRange(const TSweep& sweep)
{
    // The start values are the opposite ends, so that the shares, lying between 0 and 100, replace
    // them.
    double least = 100, greatest = 0;
    for (const TSweepPoint& point : sweep.Points) {
        for (long double percent : point.Percent) {
            least = std::min(least, static_cast<double>(percent));
            greatest = std::max(greatest, static_cast<double>(percent));
        }
    }
    const double bottom = std::floor(least / 10) * 10;
    // Shares from 32.4 to 47.1 give 30 to 50. If all shares are 40, rounding gives 40 twice and
    // the maximum lifts the top to 50; the range is thus at least 10 high, and Y can divide by it.
    return {bottom, std::max(bottom + 10, std::ceil(greatest / 10) * 10)};
}

// Percent between grid lines: 10, or more where lines would crowd.
double TickStep(const TPercentRange& range, qreal plotHeight, qreal lineHeight)
{
    // Takes the smallest step whose lines stand at least 1.6 text heights apart. A span of 20 on a
    // height of 200 puts 5 percent at 50, which is enough for text 16 high (25.6).
    const double span = range.Top - range.Bottom;
    for (double step : {5.0, 10.0, 20.0, 50.0}) {
        if (plotHeight * step / span >= 1.6 * lineHeight) {
            return step;
        }
    }
    // No step fits: only the bottom and the top of the range get a line.
    return span;
}

// Paints one chart. It keeps references to the painter, the sweep and the names, so it must not
// outlive them.
class TChartPainter {
public:
    TChartPainter(QPainter& painter, const QRectF& area, const TSweep& sweep,
                  const TAnalysisNames& names)
        : FPainter(painter), FMetrics(painter.font()), FSweep(sweep), FNames(names),
          FLayout(SweepLayoutOf(FMetrics, area, names.Alternatives)), FRange(AxisRange(sweep))
    {
    }

    // The rank lines go under the alternatives' lines, and the markers come after all the lines,
    // so that no line crosses a marker.
    void Draw()
    {
        DrawLegend();
        DrawGrid();
        DrawRankAxis();
        DrawCurrent();
        for (std::size_t j = 0; j < Alternatives(); ++j) {
            DrawLine(j);
        }
        for (const TSweepPoint& point : FSweep.Points) {
            DrawPoints(point);
        }
    }

private:
    // The count comes from the names, one legend entry each. Percent is read up to this count, so
    // each point needs at least as many shares as there are names.
    std::size_t Alternatives() const { return FLayout.Legend.size(); }
    const QRectF& Plot() const { return FLayout.Plot; }

    // Each rank stands in the middle of an equal column: with ranks 1 to 10 on a width of 500,
    // rank 1 is at 25 and rank 10 at 475, clear of the plot's edges.
    qreal X(int32_t rank) const
    {
        return Plot().left() + (rank - LowestRank + 0.5) * Plot().width() / RankCount;
    }

    // Measured up from the bottom edge: in a range of 30 to 50 on a height of 200, 40 percent lies
    // 100 above it.
    qreal Y(double percent) const
    {
        return Plot().bottom() -
               Plot().height() * (percent - FRange.Bottom) / (FRange.Top - FRange.Bottom);
    }

    QString Name(std::size_t j) const
    {
        return j < FNames.Alternatives.size() ? QString::fromStdString(FNames.Alternatives[j])
                                              : QString();
    }

    void DrawLegend()
    {
        for (std::size_t j = 0; j < Alternatives(); ++j) {
            const QRectF& entry = FLayout.Legend[j];
            const qreal y = entry.center().y();
            FPainter.setPen(QPen(SweepColor(j), LineWidth));
            FPainter.drawLine(QPointF(entry.left(), y),
                              QPointF(entry.left() + LegendMarkerWidth, y));
            DrawMarker(FPainter, j, QPointF(entry.left() + LegendMarkerWidth / 2, y));
            FPainter.setPen(Qt::black);
            const QRectF text = entry.adjusted(LegendMarkerWidth + Gap, 0, 0, 0);
            FPainter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                              SweepLegendName(FMetrics, entry, Name(j)));
        }
    }

    void DrawGrid()
    {
        const double step = TickStep(FRange, Plot().height(), FMetrics.height());
        // A step that does not divide the span leaves the top without a line: 30 to 60 by 20 draws
        // 30 and 50.
        for (double percent = FRange.Bottom; percent <= FRange.Top + 0.01; percent += step) {
            const qreal y = Y(percent);
            FPainter.setPen(QPen(percent == FRange.Bottom ? AxisColour : GridColour, 1));
            FPainter.drawLine(QPointF(Plot().left(), y), QPointF(Plot().right(), y));
            // The box may reach past the area's left edge, but its text is aligned right, into the
            // margin that SweepLayoutOf keeps for it.
            const QRectF label(Plot().left() - 100 - Gap, y - FMetrics.height() / 2, 100,
                               FMetrics.height());
            FPainter.setPen(Qt::black);
            FPainter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                              QString::number(percent) + QStringLiteral("\u00a0%"));
        }
        FPainter.setPen(QPen(AxisColour, 1));
        FPainter.drawLine(Plot().topLeft(), Plot().bottomLeft());
    }

    // The ranks under the plot; a change point in bold with a marker, a dashed line above it.
    void DrawRankAxis()
    {
        const std::vector<int32_t> changes = FSweep.ChangePoints();
        QFont bold = FPainter.font();
        bold.setBold(true);
        const qreal labelTop = Plot().bottom() + Gap;
        for (int32_t rank = LowestRank; rank <= HighestRank; ++rank) {
            const bool change = std::find(changes.begin(), changes.end(), rank) != changes.end();
            const qreal x = X(rank);
            const QRectF label(x - 30, labelTop, 60, FMetrics.height());
            // Saved for each rank, so that the bold font of a change point does not carry over to
            // the next number.
            FPainter.save();
            if (change) {
                FPainter.setPen(QPen(AxisColour, 1.2, Qt::DashLine));
                FPainter.drawLine(QPointF(x, Plot().top()), QPointF(x, Plot().bottom()));
                FPainter.setPen(Qt::NoPen);
                FPainter.setBrush(AxisColour);
                // The triangle straddles the axis: its base is 1 below it and its tip 7 above.
                FPainter.drawPolygon(QPolygonF({QPointF(x - 5, Plot().bottom() + 1),
                                                QPointF(x + 5, Plot().bottom() + 1),
                                                QPointF(x, Plot().bottom() - 7)}));
                FPainter.setFont(bold);
            }
            FPainter.setPen(Qt::black);
            FPainter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, QString::number(rank));
            FPainter.restore();
        }
    }

    void DrawCurrent()
    {
        // A current rank outside the scale has no column, so neither line nor label is drawn.
        if (FSweep.Current < LowestRank || FSweep.Current > HighestRank) {
            return;
        }
        const qreal x = X(FSweep.Current);
        FPainter.setPen(QPen(AxisColour, 1.5));
        FPainter.drawLine(QPointF(x, Plot().top()), QPointF(x, Plot().bottom()));
        // Beside the line at the top, on the side with more room.
        const qreal width = FMetrics.horizontalAdvance(NowText()) + 4;
        // Right of the line unless the text would reach the plot's edge: at x 475 with a width of
        // 50 and an edge at 500 it goes left.
        const bool right = x + width < Plot().right();
        const QRectF label(right ? x + 1 : x - width - 1, Plot().top(), width, FMetrics.height());
        // Hides the grid and any dashed line behind the word; the alternatives' lines are drawn
        // later and may still cross it.
        FPainter.fillRect(label, Qt::white);
        FPainter.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter, NowText());
    }

    void DrawLine(std::size_t j)
    {
        // The points are joined in the order the sweep holds them, so they must be sorted by rank
        // or the line would double back.
        QPolygonF line;
        for (const TSweepPoint& point : FSweep.Points) {
            line << QPointF(X(point.Rank), Y(static_cast<double>(point.Percent[j])));
        }
        FPainter.setPen(QPen(SweepColor(j), LineWidth));
        FPainter.setBrush(Qt::NoBrush);
        FPainter.drawPolyline(line);
    }

    // The points of one rank; the alternatives tied at the top side by side in a frame, so
    // that every one of them shows rather than the last drawn over the others.
    void DrawPoints(const TSweepPoint& point)
    {
        const qreal x = X(point.Rank);
        for (std::size_t j = 0; j < Alternatives(); ++j) {
            // A single leader is no tie and gets an ordinary marker at its own height.
            const bool tied =
                point.Leaders.size() > 1 &&
                std::find(point.Leaders.begin(), point.Leaders.end(), j) != point.Leaders.end();
            if (!tied) {
                DrawMarker(FPainter, j, QPointF(x, Y(static_cast<double>(point.Percent[j]))));
            }
        }
        if (point.Leaders.size() < 2) {
            return;
        }
        // Tied alternatives have equal shares, so the first one's height serves for the whole row.
        const qreal y = Y(static_cast<double>(point.Percent[point.Leaders.front()]));
        // 2.6 radii make 11.7 for each marker of diameter 9. Two leaders get a frame 23.4 wide,
        // with their centres 5.85 left and right of the rank.
        const qreal pitch = 2.6 * MarkerRadius;
        const qreal width = pitch * static_cast<qreal>(point.Leaders.size());
        FPainter.setPen(QPen(Qt::black, 1.2));
        FPainter.setBrush(Qt::white);
        FPainter.drawRoundedRect(QRectF(x - width / 2, y - pitch / 2 - 1, width, pitch + 2), 4, 4);
        for (std::size_t k = 0; k < point.Leaders.size(); ++k) {
            const qreal at = x - width / 2 + pitch * (static_cast<qreal>(k) + 0.5);
            DrawMarker(FPainter, point.Leaders[k], QPointF(at, y));
        }
    }

    // Members are initialised in the order declared here: FLayout is computed from FMetrics, so
    // FMetrics must stay above it.
    QPainter& FPainter;
    QFontMetricsF FMetrics;
    const TSweep& FSweep;
    const TAnalysisNames& FNames;
    TSweepLayout FLayout;
    TPercentRange FRange;
};

qreal LegendEntryHeight(const QFontMetricsF& metrics)
{
    return std::max(metrics.height(), 2 * MarkerRadius + 4);
}

} // namespace

QColor SweepColor(std::size_t alternative)
{
    // The palette entries carry no alpha; fromRgb ignores that part and gives an opaque colour.
    return QColor::fromRgb(Palette[alternative % Palette.size()]);
}

// The legend is placed first, from the right edge, because its width decides where the plot ends.
// The result depends on the font, the area and the names, not on the sweep.
TSweepLayout SweepLayoutOf(const QFontMetricsF& metrics, const QRectF& area,
                           const std::vector<std::string>& names)
{
    TSweepLayout layout;
    qreal widest = 0;
    for (const std::string& name : names) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(name)));
    }
    // The extra 1 keeps the widest name from being elided through rounding. A widest name of 120
    // asks for 149; in an area 300 wide the legend is held to 120 and long names are shortened.
    const qreal legendWidth =
        std::min(area.width() * LegendShare, LegendMarkerWidth + Gap + widest + 1);
    const qreal legendLeft = area.right() - legendWidth;
    // The entries stand under one another beside the plot, closer where many do not fit.
    const qreal pitch =
        std::min(LegendEntryHeight(metrics) + 2,
                 area.height() / static_cast<qreal>(std::max<std::size_t>(names.size(), 1)));
    for (std::size_t j = 0; j < names.size(); ++j) {
        layout.Legend.emplace_back(legendLeft, area.top() + pitch * static_cast<qreal>(j),
                                   legendWidth, pitch);
    }
    // Keeps room for the widest percent label at the left, half a marker at the top and one line
    // of rank numbers at the bottom.
    const qreal left = area.left() + metrics.horizontalAdvance(QStringLiteral("100\u00a0%")) + Gap;
    const qreal top = area.top() + MarkerRadius + 2;
    const qreal bottom = area.bottom() - Gap - metrics.height();
    // In a very small area the plot shrinks to zero size instead of turning inside out.
    layout.Plot = QRectF(QPointF(left, top),
                         QPointF(std::max(left, legendLeft - 2 * Gap), std::max(top, bottom)));
    return layout;
}

QString SweepLegendName(const QFontMetricsF& metrics, const QRectF& entry, const QString& name)
{
    // Takes off the same marker width and gap by which DrawLegend shifts the text; the two must
    // change together.
    return metrics.elidedText(name, Qt::ElideRight, entry.width() - LegendMarkerWidth - Gap);
}

void DrawSweepChart(QPainter& painter, const QRectF& area, const TSweep& sweep,
                    const TAnalysisNames& names)
{
    if (sweep.Points.empty() || area.isEmpty()) {
        return;
    }
    // Pen, brush and the antialiasing hint are changed below, and the caller gets its own back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    TChartPainter(painter, area, sweep, names).Draw();
    painter.restore();
}

} // namespace vorsinta
