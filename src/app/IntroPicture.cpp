/*
 * Paints a landscape with a forked road and a marker stone into an image held in memory. The
 * layers go from back to front, sky, land, roads, grass and stone, and each later one covers parts
 * of those before it, so their order matters. Positions are fixed pixels, many of them counted
 * from the shared Horizon and Fork, and nothing is random, so each call draws the same scene.
 */
#include "app/IntroPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace vorsinta {

namespace {

// The y of the horizon. y grows downwards, so Horizon - 22 lies above it.
constexpr qreal Horizon = 150;
// The middle of the fork, where the near ends of the three far roads meet.
const QPointF Fork(142, 262);

void DrawSky(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, Horizon);
    sky.setColorAt(0.0, QColor(38, 62, 130));
    sky.setColorAt(0.6, QColor(120, 150, 200));
    sky.setColorAt(1.0, QColor(246, 196, 128));
    // One row more than the gradient needs, so that the land painted later overlaps the sky
    // instead of meeting it edge to edge.
    painter.fillRect(QRectF(0, 0, IntroPictureWidth, Horizon + 1), sky);

    // The glow fades to alpha 0 at its radius of 60, the same as the ellipse's, so no rim shows.
    // Its centre is at y = 144, and the meadow later covers what reaches below 150, which leaves
    // the sun half sunk behind the horizon.
    QRadialGradient glow(QPointF(205, Horizon - 6), 60);
    glow.setColorAt(0.0, QColor(255, 236, 170, 220));
    glow.setColorAt(1.0, QColor(255, 236, 170, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(205, Horizon - 6), 60, 60);
    painter.setBrush(QColor(255, 224, 140));
    painter.drawEllipse(QPointF(205, Horizon - 6), 14, 14);

    painter.setBrush(QColor(255, 255, 255, 150));
    // Two pairs of overlapping ellipses, each pair making one cloud; the half-transparent white is
    // denser where they overlap.
    for (const QRectF& cloud : {QRectF(20, 40, 70, 14), QRectF(50, 32, 50, 16),
                                QRectF(170, 62, 80, 12), QRectF(200, 55, 40, 12)}) {
        painter.drawEllipse(cloud);
    }
}

void DrawLand(QPainter& painter)
{
    // Far hills, then the meadow that comes down to the viewer.
    QPainterPath hills(QPointF(0, Horizon));
    hills.cubicTo(QPointF(40, Horizon - 22), QPointF(80, Horizon - 4), QPointF(120, Horizon - 12));
    hills.cubicTo(QPointF(160, Horizon - 22), QPointF(230, Horizon + 2),
                  QPointF(285, Horizon - 16));
    // The hills reach 4 pixels below the horizon, and the meadow painted next hides that strip, so
    // no gap opens between them.
    hills.lineTo(IntroPictureWidth, Horizon + 4);
    hills.lineTo(0, Horizon + 4);
    hills.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(72, 104, 84));
    painter.drawPath(hills);

    QLinearGradient meadow(0, Horizon, 0, IntroPictureHeight);
    meadow.setColorAt(0.0, QColor(112, 150, 70));
    meadow.setColorAt(1.0, QColor(60, 120, 40));
    painter.fillRect(QRectF(0, Horizon, IntroPictureWidth, IntroPictureHeight - Horizon), meadow);

    // A dark forest line along the horizon.
    painter.setBrush(QColor(40, 70, 45));
    // The ellipses are 13 wide at steps of 9, so neighbours overlap by 4 and the line has no
    // holes.
    for (int x = 0; x < IntroPictureWidth; x += 9) {
        // Gives uneven heights from 6 to 16: x = 0 gives 6, x = 9 gives 6 + 63 % 11 = 14, x = 18
        // gives 6 + 126 % 11 = 11.
        const qreal height = 6 + (x * 7 % 11);
        painter.drawEllipse(QRectF(x - 2, Horizon - height / 2, 13, height));
    }
}

// A road from the fork to a point on the horizon, narrowing with the distance.
QPainterPath Road(const QPointF& far, const QPointF& bend, qreal nearHalfWidth, qreal farHalfWidth)
{
    // Runs up the left edge, across the far end and back down the right edge. With half widths 22
    // and 3 the road is 44 wide at the fork, from x = 120 to 164, and 6 at the horizon. The bend
    // is a control point that pulls the curve towards it, not a point on the road.
    QPainterPath road(QPointF(Fork.x() - nearHalfWidth, Fork.y()));
    road.quadTo(QPointF(bend.x() - farHalfWidth * 2, bend.y()),
                QPointF(far.x() - farHalfWidth, far.y()));
    road.lineTo(far.x() + farHalfWidth, far.y());
    road.quadTo(QPointF(bend.x() + farHalfWidth * 2, bend.y()),
                QPointF(Fork.x() + nearHalfWidth, Fork.y()));
    road.closeSubpath();
    return road;
}

void DrawRoads(QPainter& painter)
{
    // The near road starts at y = 260, 2 pixels above the ends of the far roads at 262, so that
    // the pieces overlap and can merge into one shape.
    QPainterPath roads;
    // The road the traveller comes by, wide in front of the viewer.
    roads.moveTo(Fork.x() - 26, Fork.y() - 2);
    roads.lineTo(Fork.x() + 26, Fork.y() - 2);
    roads.lineTo(196, IntroPictureHeight);
    roads.lineTo(88, IntroPictureHeight);
    roads.closeSubpath();
    roads.addPath(Road(QPointF(28, Horizon + 6), QPointF(70, 200), 22, 3));
    roads.addPath(Road(QPointF(146, Horizon + 2), QPointF(144, 200), 14, 2));
    roads.addPath(Road(QPointF(262, Horizon + 6), QPointF(214, 200), 22, 3));
    // The four outlines run the same way round, so with this rule their overlaps count as inside;
    // the default odd-even rule would leave holes where two of them cross. Set it before
    // simplified, which merges by the path's rule.
    roads.setFillRule(Qt::WindingFill);

    QLinearGradient dust(0, Horizon, 0, IntroPictureHeight);
    dust.setColorAt(0.0, QColor(214, 190, 140));
    dust.setColorAt(1.0, QColor(176, 142, 96));
    painter.setPen(QPen(QColor(130, 104, 64), 1.2));
    painter.setBrush(dust);
    // Merging drops the inner edges, so the pen traces the outer border alone and draws no lines
    // across the fork.
    painter.drawPath(roads.simplified());

    // Wheel ruts on the near road.
    painter.setPen(QPen(QColor(150, 118, 78), 1.5));
    painter.drawLine(QPointF(Fork.x() - 10, Fork.y() + 4), QPointF(118, IntroPictureHeight));
    painter.drawLine(QPointF(Fork.x() + 10, Fork.y() + 4), QPointF(166, IntroPictureHeight));
}

// The stone at the fork, with an arrow cut for each road.
void DrawStone(QPainter& painter)
{
    QPainterPath stone(QPointF(24, 318));
    stone.lineTo(28, 250);
    stone.quadTo(QPointF(52, 226), QPointF(78, 248));
    stone.lineTo(84, 318);
    stone.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 60, 25, 120));
    // The shadow comes before the stone and reaches from x = 14 to 98, past the stone's foot at 24
    // to 84 on both sides.
    painter.drawEllipse(QRectF(14, 308, 84, 16));
    QLinearGradient rock(24, 0, 84, 0);
    rock.setColorAt(0.0, QColor(170, 170, 160));
    rock.setColorAt(1.0, QColor(105, 105, 100));
    painter.setPen(QPen(QColor(70, 70, 66), 1.2));
    painter.setBrush(rock);
    painter.drawPath(stone);

    painter.setPen(QPen(QColor(60, 58, 52), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Draws the shaft, then the head as one line through the tip. The three calls below point
    // left, up and right, like the roads.
    const auto arrow = [&painter](QPointF from, QPointF to, QPointF head1, QPointF head2) {
        painter.drawLine(from, to);
        painter.drawPolyline(QPolygonF{head1, to, head2});
    };
    arrow(QPointF(68, 265), QPointF(38, 265), QPointF(44, 260), QPointF(44, 270));
    arrow(QPointF(54, 300), QPointF(54, 276), QPointF(49, 282), QPointF(59, 282));
    arrow(QPointF(40, 287), QPointF(70, 287), QPointF(64, 282), QPointF(64, 292));
}

void DrawGrass(QPainter& painter)
{
    painter.setPen(QPen(QColor(40, 90, 30), 1.0));
    for (int i = 0; i < 60; ++i) {
        // The multipliers scatter the tufts without a random generator; y stays from 280 to 345,
        // for example 280 + 29 = 309 for i = 1.
        const qreal x = (i * 47) % IntroPictureWidth;
        const qreal y = 280 + (i * 29) % 66;
        // The near road is 88 to 196 wide at the bottom edge, and the band leaves 4 pixels more on
        // either side, whatever the tuft's height.
        if (x > 84 && x < 200) {
            continue; // not on the road
        }
        painter.drawLine(QPointF(x, y), QPointF(x - 2, y - 6));
        painter.drawLine(QPointF(x, y), QPointF(x + 2, y - 5));
    }
}

} // namespace

QImage DrawIntroPicture()
{
    QImage image(IntroPictureWidth, IntroPictureHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawSky(painter);
    DrawLand(painter);
    DrawRoads(painter);
    DrawGrass(painter);
    DrawStone(painter);
    // Ends the painting before the image is converted and before the painter's device goes out of
    // scope.
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace vorsinta
