/*
 * Draws the report's share bars for two uses: a PNG picture, and an object inside a text document.
 * Both go through DrawScaled, which lays the chart out in screen pixels and lets the painter's
 * scale enlarge it. The picture is painted at once, while the document calls TChartObject later,
 * for its size at layout and for its drawing at painting.
 */
#include "reportview/ReportChart.h"

#include "chart/ShareChart.h"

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
constexpr qreal LineHeight = 28; // the chart routine's tallest line
constexpr int FontPixelSize = 13;
constexpr qreal PictureWidth = 720;
constexpr qreal PicturePixelRatio = 2;
// registerHandler and the inserted character's format must carry this same number, or the document
// finds no handler for the object.
constexpr int ChartObjectType = QTextFormat::UserObject + 1;

QFont ChartFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A size in points would be converted by the device's resolution and then enlarged again by
    // the painter's scale.
    font.setPixelSize(FontPixelSize);
    return font;
}

qreal ChartHeight(const std::vector<TShareBar>& bars)
{
    return LineHeight * static_cast<qreal>(bars.size());
}

// Draws the bars into area (in the device's units) in the screen's measure scaled to the device.
void DrawScaled(QPainter& painter, const QRectF& area, const std::vector<TShareBar>& bars,
                qreal scale)
{
    painter.save();
    // The move comes before the scaling because area is in device units. At scale 12.5, an area
    // 9000 units wide becomes a chart rectangle of 720.
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setFont(ChartFont());
    DrawShareChart(painter, QRectF(0, 0, area.width() / scale, area.height() / scale), bars);
    painter.restore();
}

qreal ScaleOf(const QPaintDevice* device)
{
    // A device of 1200 dots per inch gives 12.5; no device counts as a screen.
    return device ? device->logicalDpiX() / ScreenDotsPerInch : 1;
}

// The chart as an object of the text: as wide as the text, as tall as its lines.
class TChartObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    TChartObject(std::vector<TShareBar> bars, QObject* parent)
        : QObject(parent), FBars(std::move(bars))
    {
    }

    QSizeF intrinsicSize(QTextDocument* document, int /*position*/,
                         const QTextFormat& /*format*/) override
    {
        const qreal scale = ScaleOf(document->documentLayout()->paintDevice());
        // The page size must be set before layout, since the chart's width comes from it. Five
        // bars at scale 12.5 take 5 * 28 * 12.5 = 1750 units of height.
        const qreal width = document->pageSize().width() - 2 * document->documentMargin();
        return {width, ChartHeight(FBars) * scale};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* /*document*/,
                    int /*position*/, const QTextFormat& /*format*/) override
    {
        DrawScaled(*painter, rect, FBars, ScaleOf(painter->device()));
    }

private:
    std::vector<TShareBar> FBars;
};

} // namespace

QByteArray ReportChartPng(const TReport& report)
{
    const std::vector<TShareBar> bars = ShareBars(report.Analysis, report.Names);
    const QSizeF size(PictureWidth, ChartHeight(bars));
    QImage picture((size * PicturePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        // The block ends the painter before the picture is saved.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawScaled(painter, QRectF(QPointF(0, 0), size * PicturePixelRatio), bars,
                   PicturePixelRatio);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

void InsertReportChart(QTextCursor& cursor, const TReport& report)
{
    QTextDocument* document = cursor.document();
    // The document owns the chart object and deletes it.
    auto* chart = new TChartObject(ShareBars(report.Analysis, report.Names), document);
    // Handlers are kept by object type, so a second chart in the same document would replace this
    // one's handler, and both places would show the second's bars.
    document->documentLayout()->registerHandler(ChartObjectType, chart);
    QTextCharFormat format;
    format.setObjectType(ChartObjectType);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

} // namespace vorsinta

#include "ReportChart.moc"
