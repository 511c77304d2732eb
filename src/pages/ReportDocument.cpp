/*
 * Lays a report out as a paginated text document and prints it to a paged device or into PDF
 * bytes. TReportWriter appends the parts in reading order through one cursor; afterwards the
 * paragraphs that a page boundary cuts are pushed to the next page. Layout depends on the device's
 * resolution and page, so the device's page layout has to be set before the document is made.
 */
#include "pages/ReportDocument.h"

#include "model/SweepText.h"
#include "pages/ReportChart.h"
#include "pages/ReportSweepChart.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace vorsinta {

namespace {

constexpr int TextPointSize = 10;
constexpr qreal PageMarginMillimetres = 15;
const QString Creator = QStringLiteral("Ворсинта");

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QFont ReportFont(int pointSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"), pointSize);
    // Where the named family is not installed, the hint steers Qt to another sans serif.
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return font;
}

QTextCharFormat CharFormat(int pointSize, bool bold = false)
{
    QTextCharFormat format;
    format.setFont(ReportFont(pointSize, bold));
    return format;
}

// Writes the report into a document. Margins, borders and paddings are given in points;
// the document takes them in pixels of a screen of 96 dots per inch and scales them to its
// device.
class TReportWriter {
public:
    explicit TReportWriter(QTextDocument& document) : FCursor(&document) {}

    void Write(const TReport& report)
    {
        // An empty document already has one block, so the title goes straight into it; a new block
        // here would leave a blank line on top.
        FCursor.setCharFormat(CharFormat(TextPointSize + 6, true));
        FCursor.insertText(Text(std::string(ReportTitle)));
        AddParagraph(QStringLiteral("Задача: ") + Text(report.ProblemName),
                     CharFormat(TextPointSize + 2, true), 8);
        AddParagraph(QStringLiteral("Составлен: ") + Text(report.MadeAt),
                     CharFormat(TextPointSize));
        AddHeading(QStringLiteral("Матрица сравнения"));
        AddMatrix(report.Matrix);
        AddHeading(QStringLiteral("Результат"));
        AddResultLines(report.ResultLines);
        AddHeading(Text(std::string(ChartHeading)));
        // The chart gets a block of its own, 6 points below the heading, instead of continuing the
        // heading's line.
        FCursor.insertBlock(SpacedBlock(6));
        InsertReportChart(FCursor, report);
        for (const TReportSection& section : report.Sections)
            AddSection(section);
        // AddSweep dereferences report.Sweep without a check of its own, so this test has to stay
        // before the call.
        if (report.Sweep)
            AddSweep(report);
    }

private:
    // A point is 1/72 inch and a document pixel 1/96, so 6 points become 8 pixels.
    static qreal Points(qreal points) { return points * 96 / 72; }

    void AddParagraph(const QString& text, const QTextCharFormat& format, qreal topPoints = 3)
    {
        // The format is given to the block as well as to the text, so the new block does not take
        // over the character format of the paragraph before it, such as a heading's bold.
        FCursor.insertBlock(SpacedBlock(topPoints), format);
        FCursor.insertText(text, format);
    }

    static QTextBlockFormat SpacedBlock(qreal topPoints)
    {
        QTextBlockFormat block;
        block.setTopMargin(Points(topPoints));
        return block;
    }

    void AddHeading(const QString& text)
    {
        AddParagraph(text, CharFormat(TextPointSize + 3, true), 14);
    }

    static void FillCell(QTextTable* table, int row, int column, const QString& text,
                         bool bold = false)
    {
        // The cell is written through a cursor of its own, so FCursor does not move while the
        // table is filled.
        QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
        cell.insertText(text, CharFormat(TextPointSize - 1, bold));
    }

    // The criteria's names take a third of the width, the ranks share the rest.
    static QList<QTextLength> ColumnWidths(std::size_t alternatives)
    {
        QList<QTextLength> widths = {QTextLength(QTextLength::PercentageLength, 30),
                                     QTextLength(QTextLength::PercentageLength, 12)};
        // The fixed 30 and 12 leave 58 percent: four alternatives get 14.5 each. With no
        // alternatives the loop does not run, so nothing is divided by zero.
        for (std::size_t j = 0; j < alternatives; ++j)
            widths.append(QTextLength(QTextLength::PercentageLength,
                                      58.0 / static_cast<qreal>(alternatives)));
        return widths;
    }

    void AddMatrix(const TReportMatrix& matrix)
    {
        // One row is added for the header and two columns for the criterion and its importance: 3
        // criteria and 4 alternatives make a table of 4 rows by 6 columns.
        const int rows = static_cast<int>(matrix.Criteria.size()) + 1;
        const int columns = static_cast<int>(matrix.Alternatives.size()) + 2;
        QTextTableFormat format;
        format.setCellPadding(Points(2.5));
        format.setCellSpacing(0);
        format.setBorder(Points(0.5));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::darkGray);
        // Qt repeats the header row on each further page that the table runs on to.
        format.setHeaderRowCount(1);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setColumnWidthConstraints(ColumnWidths(matrix.Alternatives.size()));
        format.setTopMargin(Points(6));
        QTextTable* table = FCursor.insertTable(rows, columns, format);
        FillCell(table, 0, 0, QStringLiteral("Критерий"), true);
        FillCell(table, 0, 1, QStringLiteral("Важность"), true);
        for (std::size_t j = 0; j < matrix.Alternatives.size(); ++j)
            FillCell(table, 0, static_cast<int>(j) + 2, Text(matrix.Alternatives[j]), true);
        // Importance and Ranks are indexed by criterion, so both need an entry for each one, and a
        // row of Ranks may not be longer than Alternatives, or it would run past the last column.
        for (std::size_t i = 0; i < matrix.Criteria.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            FillCell(table, row, 0, Text(matrix.Criteria[i]));
            FillCell(table, row, 1, QString::number(matrix.Importance[i]));
            for (std::size_t j = 0; j < matrix.Ranks[i].size(); ++j)
                FillCell(table, row, static_cast<int>(j) + 2, QString::number(matrix.Ranks[i][j]));
        }
        // insertTable leaves the cursor in the first cell; without this move the next heading
        // would be written inside the table.
        FCursor.movePosition(QTextCursor::End);
    }

    void AddResultLines(const std::vector<std::string>& lines)
    {
        const QTextCharFormat format = CharFormat(TextPointSize + 1);
        // Only the first line is set off from the heading; the others follow without a gap, as one
        // block of text.
        for (std::size_t i = 0; i < lines.size(); ++i)
            AddParagraph(Text(lines[i]), format, i == 0 ? 6 : 0);
    }

    void AddSection(const TReportSection& section)
    {
        AddHeading(Text(section.Heading));
        for (const std::string& paragraph : section.Paragraphs)
            AddParagraph(Text(paragraph), CharFormat(TextPointSize));
    }

    // What is swept, the chart, the line in words.
    void AddSweep(const TReport& report)
    {
        AddHeading(Text(std::string(SweepHeading)));
        AddParagraph(Text(SweepTitle(*report.Sweep, report.Names)), CharFormat(TextPointSize));
        FCursor.insertBlock(SpacedBlock(6));
        InsertReportSweepChart(FCursor, report);
        AddParagraph(Text(SweepVerdict(*report.Sweep, report.Names)), CharFormat(TextPointSize));
    }

    QTextCursor FCursor;
};

// True when a page boundary runs through the block: the document then moves its lines below
// the boundary, yet draws the block, clipped and out of sight but found by a search, on both
// pages.
bool CutByPage(const QTextDocument& document, const QTextBlock& block)
{
    const qreal pageHeight = document.pageSize().height();
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    const auto pageAt = [pageHeight](qreal y) { return static_cast<int>(y / pageHeight); };
    // The half pixel keeps a block that ends exactly on a boundary from counting as cut: with
    // pages 1000 high, a block from 980 to 1000 is tested at 999.5 and stays on page 0, while one
    // ending at 1010 reaches page 1.
    return pageAt(rect.top()) != pageAt(rect.bottom() - 0.5);
}

// Moves every paragraph of the text (not of a table) that a page boundary cuts to the top of
// the next page, one at a time, since each move lays out the pages after it anew.
void KeepParagraphsWhole(QTextDocument& document)
{
    for (bool moved = true; moved;) {
        moved = false;
        // A move ends this pass and the next starts from the first block, because the positions of
        // the blocks below have changed.
        for (QTextBlock block = document.begin(); block.isValid() && !moved; block = block.next()) {
            QTextCursor cursor(block);
            if (cursor.currentTable() != nullptr || !CutByPage(document, block))
                continue;
            // Starting from the block's present format keeps its top margin; only the page break
            // policy is new.
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
            moved = true;
        }
    }
}

} // namespace

QPageLayout ReportPageLayout()
{
    // On A4, 210 by 297 mm, these margins leave 180 by 267 mm for the text.
    const QMarginsF margins(PageMarginMillimetres, PageMarginMillimetres, PageMarginMillimetres,
                            PageMarginMillimetres);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                       QPageLayout::Millimeter);
}

std::unique_ptr<QTextDocument> ReportDocument(const TReport& report, QPagedPaintDevice& device)
{
    auto document = std::make_unique<QTextDocument>();
    // Set before any text goes in, so that fonts and lengths are measured at the device's
    // resolution. The layout keeps this pointer, so the device must outlive the use of the
    // returned document.
    document->documentLayout()->setPaintDevice(&device);
    // The page is the area inside the device's margins, in its pixels. This height is also what
    // CutByPage divides by.
    document->setPageSize(device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    document->setDocumentMargin(0); // the page's margins are the device's
    document->setDefaultFont(ReportFont(TextPointSize));
    // A name of one long word breaks inside the word rather than run out of its cell.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    document->setMetaInformation(QTextDocument::DocumentTitle, Text(std::string(ReportTitle)));
    TReportWriter(*document).Write(report);
    // Runs last, since a paragraph's place on the page is known only when everything above it has
    // been written.
    KeepParagraphsWhole(*document);
    return document;
}

void PrintReport(const TReport& report, QPagedPaintDevice& device)
{
    // Since the document has a page size, Qt prints its pages as they are laid out; without one it
    // would paginate a copy with margins and page numbers of its own.
    ReportDocument(report, device)->print(&device);
}

QByteArray ReportPdf(const TReport& report)
{
    QByteArray bytes;
    {
        // The inner scope destroys the writer and then the buffer before bytes is returned, so the
        // output is finished and nothing still points at the array.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(Text(std::string(ReportTitle)) + QStringLiteral(": ") +
                        Text(report.ProblemName));
        writer.setCreator(Creator);
        // Must come before PrintReport, which takes the page size from the writer.
        writer.setPageLayout(ReportPageLayout());
        PrintReport(report, writer);
    }
    return bytes;
}

} // namespace vorsinta
