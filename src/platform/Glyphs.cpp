/*
 * Paints the button pictures in code on a square of GlyphSize pixels. GlyphPixmap prepares a
 * transparent image and hands a painter to Draw, which picks the helpers for the wanted value;
 * where several helpers run, the later ones paint over the earlier. GlyphIcon pairs the result
 * with the grey copy that GreyedTwin makes. The helpers use literal coordinates within a 16 x 16
 * area, so changing GlyphSize alone would not scale the pictures.
 */
#include "platform/Glyphs.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace vorsinta {

namespace {

const QColor ArrowRed(214, 24, 24);
const QColor ArrowRedEdge(120, 0, 0);
const QColor ArrowBlue(30, 90, 220);
const QColor ArrowBlueEdge(10, 30, 110);
const QColor SignRed(230, 20, 20);

// An arrow pointing right that fills box, turned by degrees about the box's centre.
void DrawArrow(QPainter& painter, const QRectF& box, qreal degrees, const QColor& fill,
               const QColor& edge)
{
    const qreal w = box.width();
    const qreal h = box.height();
    // The shaft fills the left half between 32% and 68% of the height, the head the whole right
    // half. In a 13 x 11 box the shaft is 6.5 long and runs from y 3.52 to 7.48, with the tip at
    // (13, 5.5).
    const QPolygonF arrow{{0.0, h * 0.32}, {w * 0.50, h * 0.32}, {w * 0.50, 0.0}, {w, h * 0.50},
                          {w * 0.50, h},   {w * 0.50, h * 0.68}, {0.0, h * 0.68}};
    painter.save();
    // The painter applies these to a point in reverse order: the arrow's middle goes to the
    // origin, the arrow turns there, and then it moves to the box's centre. In another order it
    // would swing out of its place.
    painter.translate(box.center());
    painter.rotate(degrees);
    painter.translate(-w / 2, -h / 2);
    painter.setPen(QPen(edge, 1.0));
    painter.setBrush(fill);
    painter.drawPolygon(arrow);
    painter.restore();
}

// A sheet holding a few lines of a list, on the right half of the picture.
void DrawList(QPainter& painter)
{
    painter.setPen(QPen(QColor(70, 70, 70), 1.0));
    painter.setBrush(Qt::white);
    // Half coordinates centre the one-pixel pen on a pixel: a line at 8.5 covers 8 to 9 exactly,
    // so antialiasing does not blur it over two.
    painter.drawRect(QRectF(8.5, 1.5, 6, 13));
    painter.setPen(QPen(QColor(90, 90, 160), 1.0));
    for (const qreal y : {4.5, 7.5, 10.5}) {
        painter.drawLine(QPointF(10, y), QPointF(13, y));
    }
}

void DrawPlus(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(SignRed);
    // Without a pen these rectangles cover whole pixels exactly; the two bars cross in the 6 x 6
    // upper left corner.
    painter.drawRect(QRectF(0, 2, 6, 2));
    painter.drawRect(QRectF(2, 0, 2, 6));
}

void DrawMinus(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(SignRed);
    painter.drawRect(QRectF(0, 2, 6, 2));
}

// A sheet of paper with its upper right corner folded.
void DrawSheet(QPainter& painter)
{
    const QPolygonF sheet{{2.5, 0.5}, {9.5, 0.5}, {12.5, 3.5}, {12.5, 15.5}, {2.5, 15.5}};
    painter.setPen(QPen(QColor(90, 90, 90), 1.0));
    painter.setBrush(Qt::white);
    painter.drawPolygon(sheet);
    painter.drawPolyline(QPolygonF{{9.5, 0.5}, {9.5, 3.5}, {12.5, 3.5}});
}

void DrawSheetAndChart(QPainter& painter)
{
    DrawSheet(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 200, 200));
    painter.drawRect(QRectF(4, 9, 2, 5));
    painter.drawRect(QRectF(9, 11, 2, 3));
    painter.setBrush(QColor(0, 190, 0));
    painter.drawRect(QRectF(6.5, 5, 2, 9));
}

void DrawSheetAndPencil(QPainter& painter)
{
    DrawSheet(painter);
    painter.setPen(QPen(QColor(120, 120, 200), 1.0));
    for (const qreal y : {5.5, 8.0, 10.5}) {
        painter.drawLine(QPointF(4, y), QPointF(10, y));
    }

    // The pencil lies across the sheet's lower right corner, its point at the bottom left.
    painter.save();
    // The origin becomes the pencil's tip and the x axis runs up to the right, so the parts below
    // are laid out along a level pencil: point 0 to 3, body 3 to 13, end piece 13 to 15.
    painter.translate(5.5, 14.0);
    painter.rotate(-45);
    const QPolygonF body{{3, -1.6}, {13, -1.6}, {13, 1.6}, {3, 1.6}};
    const QPolygonF point{{0, 0}, {3, -1.6}, {3, 1.6}};
    painter.setPen(QPen(QColor(100, 70, 0), 0.8));
    painter.setBrush(QColor(250, 200, 40));
    painter.drawPolygon(body);
    painter.setBrush(QColor(240, 210, 160));
    painter.drawPolygon(point);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    // The dark tip narrows at nearly the same slope as the point beneath it (0.65 / 1.2 against
    // 1.6 / 3), so their edges meet.
    painter.drawPolygon(QPolygonF{{0, 0}, {1.2, -0.65}, {1.2, 0.65}});
    painter.setBrush(QColor(230, 120, 140));
    painter.drawRect(QRectF(13, -1.6, 2, 3.2));
    painter.restore();
}

void Draw(QPainter& painter, TGlyph glyph)
{
    switch (glyph) {
    case TGlyph::ArrowRight:
        DrawArrow(painter, QRectF(1.5, 2.5, 13, 11), 0, ArrowRed, ArrowRedEdge);
        break;
    case TGlyph::ArrowLeft:
        DrawArrow(painter, QRectF(1.5, 2.5, 13, 11), 180, ArrowRed, ArrowRedEdge);
        break;
    case TGlyph::ArrowDown:
        // The y axis points down, so positive angles turn clockwise and 90 makes the right-hand
        // arrow point down.
        DrawArrow(painter, QRectF(1.5, 2.5, 13, 11), 90, ArrowRed, ArrowRedEdge);
        break;
    case TGlyph::ArrowUp:
        DrawArrow(painter, QRectF(1.5, 2.5, 13, 11), -90, ArrowRed, ArrowRedEdge);
        break;
    case TGlyph::IntoList:
        DrawList(painter);
        DrawArrow(painter, QRectF(0.5, 6.5, 9, 7), 0, ArrowBlue, ArrowBlueEdge);
        DrawPlus(painter);
        break;
    case TGlyph::OutOfList:
        DrawList(painter);
        DrawArrow(painter, QRectF(0.5, 6.5, 9, 7), 180, ArrowBlue, ArrowBlueEdge);
        DrawMinus(painter);
        break;
    case TGlyph::SheetAndPencil:
        DrawSheetAndPencil(painter);
        break;
    case TGlyph::SheetAndChart:
        DrawSheetAndChart(painter);
        break;
    }
}

} // namespace

QPixmap GlyphPixmap(TGlyph glyph)
{
    QImage image(GlyphSize, GlyphSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, glyph);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap GreyedTwin(const QPixmap& pixmap)
{
    // This format keeps colour apart from alpha, so the grey can be written without weighting it
    // by the transparency.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Light greys only, so that the picture recedes like the disabled caption.
            const int grey = 120 + qGray(pixel) * 110 / 255;
            // Grey runs from 120 for black to 230 for white. ArrowRed has a qGray of 89, which
            // gives 120 + 38 = 158.
            image.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(pixel)));
        }
    }
    return QPixmap::fromImage(image);
}

QIcon GlyphIcon(TGlyph glyph)
{
    const QPixmap picture = GlyphPixmap(glyph);
    QIcon icon;
    icon.addPixmap(picture, QIcon::Normal);
    icon.addPixmap(picture, QIcon::Active);
    icon.addPixmap(GreyedTwin(picture), QIcon::Disabled);
    return icon;
}

} // namespace vorsinta
