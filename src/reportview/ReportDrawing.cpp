/*
 * Runs one drawing callback for two targets: a PNG made in memory, and an object embedded in a
 * text document that is painted whenever the document is. Both pass through the same scaling step,
 * so the callback works in 96-dpi units whatever the target's resolution. In a document the
 * inserted character carries only an object type; the layout finds the handler registered for that
 * type, asks it for a size, and later has it paint.
 */
#include "reportview/ReportDrawing.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace vorsinta {

namespace {

constexpr qreal ScreenDotsPerInch = 96;
constexpr int FontPixelSize = 13;
constexpr qreal PictureWidth = 720;
constexpr qreal PicturePixelRatio = 2;

QFont ChartFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Pixels grow with the painter's scale alone; a size in points would also follow the device's
    // resolution, so the text would be enlarged twice.
    font.setPixelSize(FontPixelSize);
    return font;
}

// Draws into area (in the device's units) in the screen's measure scaled to the device.
void DrawScaled(QPainter& painter, const QRectF& area, const TScreenDrawing& draw, qreal scale)
{
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setFont(ChartFont());
    // On a device of 1200 dpi the scale is 12.5, so an area 9000 units wide reaches the callback
    // as 720.
    draw(painter, QRectF(0, 0, area.width() / scale, area.height() / scale));
    painter.restore();
}

qreal ScaleOf(const QPaintDevice* device)
{
    return device ? device->logicalDpiX() / ScreenDotsPerInch : 1;
}

// The drawing as an object of the text: as wide as the text.
class TDrawingObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    TDrawingObject(TScreenDrawing draw, qreal height, QObject* parent)
        : QObject(parent), FDraw(std::move(draw)), FHeight(height)
    {
    }

    QSizeF intrinsicSize(QTextDocument* document, int /*position*/,
                         const QTextFormat& /*format*/) override
    {
        // The layout counts in the units of its paint device, hence the scaled height; the page
        // width is already in them.
        const qreal scale = ScaleOf(document->documentLayout()->paintDevice());
        const qreal width = document->pageSize().width() - 2 * document->documentMargin();
        return {width, FHeight * scale};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* /*document*/,
                    int /*position*/, const QTextFormat& /*format*/) override
    {
        DrawScaled(*painter, rect, FDraw, ScaleOf(painter->device()));
    }

private:
    TScreenDrawing FDraw;
    qreal FHeight;
};

} // namespace

QByteArray ScreenDrawingPng(const TScreenDrawing& draw, qreal height)
{
    const QSizeF size(PictureWidth, height);
    QImage picture((size * PicturePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        // The inner scope ends the painter before the picture is saved.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawScaled(painter, QRectF(QPointF(0, 0), size * PicturePixelRatio), draw,
                   PicturePixelRatio);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

void InsertScreenDrawing(QTextCursor& cursor, TScreenDrawing draw, qreal height, int objectType)
{
    QTextDocument* document = cursor.document();
    // The layout keeps one handler per type, so a second drawing under the same type would replace
    // the first. The document, as parent, deletes the handler.
    document->documentLayout()->registerHandler(
        objectType, new TDrawingObject(std::move(draw), height, document));
    QTextCharFormat format;
    format.setObjectType(objectType);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

} // namespace vorsinta

#include "ReportDrawing.moc"
