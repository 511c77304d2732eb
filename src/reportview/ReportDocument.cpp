#include "reportview/ReportDocument.h"

#include "model/ScenarioText.h"
#include "model/SweepText.h"
#include "reportview/ReportChart.h"
#include "reportview/ReportSweepChart.h"
#include "reportview/ReportTable.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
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
constexpr int TableTextPointSize = TextPointSize - 1;
constexpr qreal ScreenDotsPerInch = 96;
constexpr qreal CellPaddingPoints = 2.5;
constexpr qreal BorderPoints = 0.5;
// The program's name, as the PDF's metadata gives its maker.
QString Creator()
{
    return QCoreApplication::translate("vorsinta::ReportDocument", "Ворсинта");
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

qreal Points(qreal points)
{
    return points * ScreenDotsPerInch / 72;
}

QFont ReportFont(int pointSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"), pointSize);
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

TTableFonts TableFonts(const QPaintDevice& device)
{
    // The document scales its measures of a 96-dpi screen to the device.
    const qreal scale = device.logicalDpiX() / ScreenDotsPerInch;
    return {ReportFont(TableTextPointSize, true), ReportFont(TableTextPointSize),
            (2 * Points(CellPaddingPoints) + 2 * Points(BorderPoints)) * scale};
}

// How the matrix is laid out on a page of that width: upright where its words fit, else
// turned; the widths of its columns, or none when not even turned do its words fit (a name of
// one word longer than a line), when it is laid out upright and that word alone is broken.
struct TMatrixLayout {
    bool Turned = false;
    std::optional<QList<qreal>> Widths;
};

TMatrixLayout MatrixLayout(const TReportMatrix& matrix, qreal width, const QPaintDevice& device)
{
    const TTableFonts fonts = TableFonts(device);
    for (const bool turned : {false, true}) {
        if (auto widths =
                ColumnWidthsByContent(MatrixTextTable(matrix, turned), width, fonts, &device)) {
            return {turned, widths};
        }
    }
    return {};
}

// Writes the report into a document. Margins, borders and paddings are given in points;
// the document takes them in pixels of a screen of 96 dots per inch and scales them to its
// device.
class TReportWriter {
public:
    TReportWriter(QTextDocument& document, const QPaintDevice& device)
        : FCursor(&document), FDevice(device)
    {
    }

    void Write(const TReport& report)
    {
        FCursor.setCharFormat(CharFormat(TextPointSize + 6, true));
        FCursor.insertText(Text(ReportTitle()));
        AddParagraph(Text(LabelledText(ReportLabel::Problem(), report.ProblemName)),
                     CharFormat(TextPointSize + 2, true), 8);
        AddParagraph(Text(LabelledText(ReportLabel::MadeAt(), report.MadeAt)),
                     CharFormat(TextPointSize));
        AddHeading(Text(ReportLabel::MatrixHeading()));
        AddMatrix(report.Matrix);
        AddHeading(Text(ReportLabel::ResultHeading()));
        AddResult(report);
        AddHeading(Text(ReportLabel::ChartHeading()));
        FCursor.insertBlock(SpacedBlock(6));
        InsertReportChart(FCursor, report);
        for (const TReportSection& section : report.Sections) {
            AddSection(section);
        }
        if (report.Sweep) {
            AddSweep(report);
        }
        if (report.Scenarios) {
            AddScenarios(report);
        }
    }

private:
    void AddParagraph(const QString& text, const QTextCharFormat& format, qreal topPoints = 3)
    {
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

    static void FillCell(QTextTable* table, int row, int column, const QString& text, bool bold,
                         Qt::Alignment alignment)
    {
        QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
        QTextBlockFormat block = cell.blockFormat();
        block.setAlignment(alignment);
        cell.setBlockFormat(block);
        cell.insertText(text, CharFormat(TableTextPointSize, bold));
    }

    // Widths of the device as shares of the page's width: the document takes fixed lengths in
    // the measure of a screen, not of its device.
    static QList<QTextLength> ShareOfWidth(const std::optional<QList<qreal>>& widths, qreal page)
    {
        QList<QTextLength> shares;
        if (widths) {
            for (qreal width : *widths) {
                shares.append(QTextLength(QTextLength::PercentageLength, 100 * width / page));
            }
        }
        return shares;
    }

    // The table with the columns of those widths (Qt's own where none are given), its heading
    // in bold, the texts of its first column to the left and the others aligned as numbers.
    QTextTable* InsertTable(const TTextTable& texts, const QList<QTextLength>& widths,
                            Qt::Alignment numbers)
    {
        QTextTableFormat format;
        format.setCellPadding(Points(CellPaddingPoints));
        format.setCellSpacing(0);
        format.setBorder(Points(BorderPoints));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::darkGray);
        format.setHeaderRowCount(1);
        format.setColumnWidthConstraints(widths);
        format.setTopMargin(Points(6));
        const int rows = static_cast<int>(texts.Cells.size());
        const int columns = static_cast<int>(texts.Cells.front().size());
        QTextTable* table = FCursor.insertTable(rows, columns, format);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const bool heading = row == 0;
                FillCell(
                    table, row, column,
                    texts.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)],
                    heading, heading || column == 0 ? Qt::AlignLeft : numbers);
            }
        }
        FCursor.movePosition(QTextCursor::End);
        return table;
    }

    void AddMatrix(const TReportMatrix& matrix)
    {
        const QTextDocument& document = *FCursor.document();
        const TMatrixLayout layout = MatrixLayout(matrix, document.pageSize().width(), FDevice);
        InsertTable(MatrixTextTable(matrix, layout.Turned),
                    ShareOfWidth(layout.Widths, document.pageSize().width()), Qt::AlignHCenter);
    }

    // The shares in a table, right-aligned so that their decimals stand in a column, and the
    // best choice under it.
    void AddResult(const TReport& report)
    {
        TTextTable texts;
        texts.Cells.push_back({Text(ReportLabel::Alternative()), Text(ReportLabel::Share())});
        for (const TReportShare& share : report.Shares) {
            texts.Cells.push_back({Text(share.Name), Text(share.Percent)});
        }
        const qreal width = FCursor.document()->pageSize().width();
        InsertTable(
            texts,
            ShareOfWidth(ColumnWidthsByContent(texts, width, TableFonts(FDevice), &FDevice), width),
            Qt::AlignRight);
        AddParagraph(Text(report.BestChoiceLine), CharFormat(TextPointSize + 1), 6);
    }

    // The scenarios side by side, the best choice of each column bold on the matrix page's
    // lime, and the lines in words.
    void AddScenarios(const TReport& report)
    {
        const TReportScenarios& scenarios = *report.Scenarios;
        AddHeading(Text(ReportLabel::ScenariosHeading()));
        AddParagraph(Text(ReportLabel::ShownScenario(scenarios.Names.at(scenarios.Shown))),
                     CharFormat(TextPointSize));
        TTextTable texts;
        texts.Cells.push_back({Text(ReportLabel::Alternative())});
        for (const std::string& name : scenarios.Names) {
            texts.Cells.front().push_back(Text(name));
        }
        texts.Cells.front().push_back(Text(TogetherColumnTitle()));
        for (std::size_t j = 0; j < scenarios.Shares.size(); ++j) {
            texts.Cells.push_back({Text(report.Names.Alternatives.at(j))});
            for (const std::string& share : scenarios.Shares[j]) {
                texts.Cells.back().push_back(Text(share));
            }
        }
        const qreal width = FCursor.document()->pageSize().width();
        QTextTable* table = InsertTable(
            texts,
            ShareOfWidth(ColumnWidthsByContent(texts, width, TableFonts(FDevice), &FDevice), width),
            Qt::AlignRight);
        for (std::size_t j = 0; j < scenarios.Best.size(); ++j) {
            for (std::size_t column = 0; column < scenarios.Best[j].size(); ++column) {
                if (!scenarios.Best[j][column]) {
                    continue;
                }
                QTextTableCell cell =
                    table->cellAt(static_cast<int>(j) + 1, static_cast<int>(column) + 1);
                QTextCharFormat lime = cell.format();
                lime.setBackground(QColor(0, 255, 0));
                cell.setFormat(lime);
                QTextCursor text = cell.firstCursorPosition();
                text.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                text.mergeCharFormat(CharFormat(TableTextPointSize, true));
            }
        }
        for (const std::string& line : scenarios.Lines) {
            AddParagraph(Text(line), CharFormat(TextPointSize));
        }
    }

    void AddSection(const TReportSection& section)
    {
        AddHeading(Text(section.Heading));
        for (const std::string& paragraph : section.Paragraphs) {
            AddParagraph(Text(paragraph), CharFormat(TextPointSize));
        }
    }

    // What is swept, the chart, the line in words.
    void AddSweep(const TReport& report)
    {
        AddHeading(Text(ReportLabel::SweepHeading()));
        AddParagraph(Text(SweepTitle(*report.Sweep, report.Names)), CharFormat(TextPointSize));
        FCursor.insertBlock(SpacedBlock(6));
        InsertReportSweepChart(FCursor, report);
        AddParagraph(Text(SweepVerdict(*report.Sweep, report.Names)), CharFormat(TextPointSize));
    }

    QTextCursor FCursor;
    const QPaintDevice& FDevice;
};

// True when a page boundary runs through the block: the document then moves its lines below
// the boundary, yet draws the block, clipped and out of sight but found by a search, on both
// pages.
bool CutByPage(const QTextDocument& document, const QTextBlock& block)
{
    const qreal pageHeight = document.pageSize().height();
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    const auto pageAt = [pageHeight](qreal y) { return static_cast<int>(y / pageHeight); };
    return pageAt(rect.top()) != pageAt(rect.bottom() - 0.5);
}

// Moves every paragraph of the text (not of a table) that a page boundary cuts to the top of
// the next page, one at a time, since each move lays out the pages after it anew.
void KeepParagraphsWhole(QTextDocument& document)
{
    for (bool moved = true; moved;) {
        moved = false;
        for (QTextBlock block = document.begin(); block.isValid() && !moved; block = block.next()) {
            QTextCursor cursor(block);
            if (cursor.currentTable() != nullptr || !CutByPage(document, block)) {
                continue;
            }
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
            moved = true;
        }
    }
}

} // namespace

QPageLayout ReportPageLayout(const TReport& report)
{
    const QMarginsF margins(PageMarginMillimetres, PageMarginMillimetres, PageMarginMillimetres,
                            PageMarginMillimetres);
    const QPageLayout upright(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                              QPageLayout::Millimeter);
    // Measured as on a screen of 96 dpi, in whose measure the document's fonts are scaled.
    QImage screen(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(ScreenDotsPerInch / 0.0254);
    screen.setDotsPerMeterX(dotsPerMetre);
    screen.setDotsPerMeterY(dotsPerMetre);
    const qreal width = upright.paintRectPixels(static_cast<int>(ScreenDotsPerInch)).width();
    if (MatrixLayout(report.Matrix, width, screen).Widths) {
        return upright;
    }
    QPageLayout across = upright;
    across.setOrientation(QPageLayout::Landscape);
    return across;
}

std::unique_ptr<QTextDocument> ReportDocument(const TReport& report, QPagedPaintDevice& device)
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setPageSize(device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    document->setDocumentMargin(0); // the page's margins are the device's
    document->setDefaultFont(ReportFont(TextPointSize));
    // Columns are as wide as their longest words (see ColumnWidthsByContent): only a name of one
    // word longer than a line breaks inside the word, rather than run out of its cell.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    document->setMetaInformation(QTextDocument::DocumentTitle, Text(ReportTitle()));
    TReportWriter(*document, device).Write(report);
    KeepParagraphsWhole(*document);
    return document;
}

void PrintReport(const TReport& report, QPagedPaintDevice& device)
{
    ReportDocument(report, device)->print(&device);
}

QByteArray ReportPdf(const TReport& report)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(Text(LabelledText(ReportTitle(), report.ProblemName)));
        writer.setCreator(Creator());
        writer.setPageLayout(ReportPageLayout(report));
        PrintReport(report, writer);
    }
    return bytes;
}

} // namespace vorsinta
