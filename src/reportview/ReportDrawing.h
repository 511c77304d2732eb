#pragma once

#include <QByteArray>
#include <QRectF>

#include <functional>

class QPainter;
class QTextCursor;

namespace vorsinta {

// A picture of the report drawn by one of the matrix page's own chart routines.
//
// The routines measure in pixels of a screen (96 to the inch); on paper a drawing is made in
// that measure scaled to the device, with the text in a font of pixel size, so that a chart
// has the same proportions on the screen, in a PDF and on a printer.

// Draws into the area given in the screen's measure, with the chart font set.
using TScreenDrawing = std::function<void(QPainter&, const QRectF&)>;

// The drawing as a PNG picture of the report's width and this height in the screen's measure,
// twice as many pixels each way, for the web page.
QByteArray ScreenDrawingPng(const TScreenDrawing& draw, qreal height);

// Puts the drawing into the document at the cursor, as one object across the text's width and
// of this height in the screen's measure, which the document draws with its painter: on a PDF
// writer or a printer, as vector graphics. Each kind of drawing has its own object type.
void InsertScreenDrawing(QTextCursor& cursor, TScreenDrawing draw, qreal height, int objectType);

} // namespace vorsinta
