/*
 * Draws the sweep chart either into a PNG or as an object of a text document, through one scaling
 * helper. Inserting it registers a handler with the document's layout and adds a placeholder
 * character of the same object type; sizing and painting happen later, when the layout calls the
 * handler. The drawing reads the report's sweep without a check, so a sweep has to be present
 * before either path gets that far.
 */
#include "reportview/ReportSweepChart.h"

#include "chart/SweepChart.h"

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
constexpr qreal ChartHeight = 260; // in the screen's measure
constexpr int FontPixelSize = 13;
constexpr qreal PictureWidth = 720;
constexpr qreal PicturePixelRatio = 2;
// Has to differ from the type of any other object in the same document, as the layout finds the
// handler by this number alone.
constexpr int SweepObjectType = QTextFormat::UserObject + 2;

QFont ChartFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FontPixelSize);
    return font;
}

void DrawScaled(QPainter& painter, const QRectF& area, const TReport& report, qreal scale)
{
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setFont(ChartFont());
    // The area is divided by the scale that the painter multiplies by: for the PNG, 1440 by 520
    // pixels at scale 2 become a chart area of 720 by 260.
    DrawSweepChart(painter, QRectF(0, 0, area.width() / scale, area.height() / scale),
                   *report.Sweep, report.Names);
    painter.restore();
}

qreal ScaleOf(const QPaintDevice* device)
{
    return device ? device->logicalDpiX() / ScreenDotsPerInch : 1;
}

// The chart as an object of the text: as wide as the text.
class TSweepObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Keeps a report of its own, because the document paints after the insertion has returned,
    // when the caller's report may be gone.
    TSweepObject(TReport report, QObject* parent) : QObject(parent), FReport(std::move(report)) {}

    QSizeF intrinsicSize(QTextDocument* document, int /*position*/,
                         const QTextFormat& /*format*/) override
    {
        const qreal scale = ScaleOf(document->documentLayout()->paintDevice());
        // Both the page size and the margin are in device units; ReportDocument sets the margin to
        // 0, so there the chart spans the whole page width.
        const qreal width = document->pageSize().width() - 2 * document->documentMargin();
        return {width, ChartHeight * scale};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* /*document*/,
                    int /*position*/, const QTextFormat& /*format*/) override
    {
        DrawScaled(*painter, rect, FReport, ScaleOf(painter->device()));
    }

private:
    TReport FReport;
};

} // namespace

QByteArray ReportSweepPng(const TReport& report)
{
    // Drawing dereferences the sweep, so this test must come first. The insertion leaves it to the
    // caller: TReportWriter::Write tests report.Sweep before adding the section.
    if (!report.Sweep)
        return {};
    const QSizeF size(PictureWidth, ChartHeight);
    QImage picture((size * PicturePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        DrawScaled(painter, QRectF(QPointF(0, 0), size * PicturePixelRatio), report,
                   PicturePixelRatio);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

void InsertReportSweepChart(QTextCursor& cursor, const TReport& report)
{
    QTextDocument* document = cursor.document();
    // The handler must be registered on the layout that will paint the document; its parent, the
    // document, deletes it.
    document->documentLayout()->registerHandler(SweepObjectType,
                                                new TSweepObject(report, document));
    QTextCharFormat format;
    format.setObjectType(SweepObjectType);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

} // namespace vorsinta

#include "ReportSweepChart.moc"
