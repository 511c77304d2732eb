/*
 * Turns the rating matrix into a grid of texts and works out column widths for such a grid. Widths
 * come from measuring each cell twice, by its longest word and by its whole text, then sharing the
 * page width between these two bounds. A missing result means that even the longest words do not
 * fit, which callers use to try the other orientation of the matrix or of the page.
 */
#include "reportview/ReportTable.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cstddef>

namespace vorsinta {

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

struct TColumnNeed {
    qreal Least = 0; // the longest word
    qreal Most = 0;  // the longest text on one line
};

std::vector<TColumnNeed> NeedsOf(const TTextTable& table, const TTableFonts& fonts,
                                 const QPaintDevice* device)
{
    const QFontMetricsF heading(fonts.Heading, device);
    const QFontMetricsF body(fonts.Body, device);
    std::vector<TColumnNeed> needs;
    for (std::size_t row = 0; row < table.Cells.size(); ++row) {
        // The first row is measured in the heading font, since it is also set in it and bold words
        // are usually wider.
        const QFontMetricsF& metrics = row == 0 ? heading : body;
        const std::vector<QString>& cells = table.Cells[row];
        // Rows may differ in length; the widest one decides the number of columns.
        needs.resize(std::max(needs.size(), cells.size()));
        for (std::size_t column = 0; column < cells.size(); ++column) {
            TColumnNeed& need = needs[column];
            need.Most = std::max(need.Most, metrics.horizontalAdvance(cells[column]));
            for (const QString& word : cells[column].split(u' ', Qt::SkipEmptyParts)) {
                need.Least = std::max(need.Least, metrics.horizontalAdvance(word));
            }
        }
    }
    return needs;
}

} // namespace

// With 5 criteria and 2 alternatives the upright table has 6 rows and 4 columns, the turned one 4
// rows and 6 columns. Ranks is indexed by criterion first in both, and must hold a value for each
// pair, as nothing here checks its size.
TTextTable MatrixTextTable(const TReportMatrix& matrix, bool turned)
{
    const std::size_t criteria = matrix.Criteria.size();
    const std::size_t alternatives = matrix.Alternatives.size();
    TTextTable table;
    if (!turned) {
        std::vector<QString> heading = {Text(ReportLabel::Criterion()),
                                        Text(ReportLabel::Importance())};
        for (const std::string& name : matrix.Alternatives) {
            heading.push_back(Text(name));
        }
        table.Cells.push_back(heading);
        for (std::size_t i = 0; i < criteria; ++i) {
            std::vector<QString> row = {Text(matrix.Criteria[i]),
                                        QString::number(matrix.Importance[i])};
            for (std::size_t j = 0; j < alternatives; ++j) {
                row.push_back(QString::number(matrix.Ranks[i][j]));
            }
            table.Cells.push_back(row);
        }
        return table;
    }
    std::vector<QString> heading = {Text(ReportLabel::Criterion())};
    std::vector<QString> importance = {Text(ReportLabel::Importance())};
    for (std::size_t i = 0; i < criteria; ++i) {
        heading.push_back(Text(matrix.Criteria[i]));
        importance.push_back(QString::number(matrix.Importance[i]));
    }
    // Importance becomes the second row here, where upright it is the second column.
    table.Cells = {heading, importance};
    for (std::size_t j = 0; j < alternatives; ++j) {
        std::vector<QString> row = {Text(matrix.Alternatives[j])};
        for (std::size_t i = 0; i < criteria; ++i) {
            row.push_back(QString::number(matrix.Ranks[i][j]));
        }
        table.Cells.push_back(row);
    }
    return table;
}

std::optional<QList<qreal>> ColumnWidthsByContent(const TTextTable& table, qreal width,
                                                  const TTableFonts& fonts,
                                                  const QPaintDevice* device)
{
    // Measured on the device, so width and CellExtra must be in that device's units too.
    const std::vector<TColumnNeed> needs = NeedsOf(table, fonts, device);
    // A little room in every cell for the rounding of the layout's own measures.
    const qreal extra = fonts.CellExtra + 1;
    qreal least = 0;
    qreal wanted = 0;
    for (const TColumnNeed& need : needs) {
        least += need.Least + extra;
        wanted += need.Most - need.Least;
    }
    if (least > width) {
        return std::nullopt;
    }
    // Columns get their least width, then an equal fraction of what they still want. With width
    // 500, extra 10 and columns of 50 to 150 and 100 to 400, least is 170 and wanted 400; the
    // share is 330 / 400 = 0.825, giving 142.5 and 357.5. The cap of 1 leaves a table of short
    // texts narrower than the page, and the test for zero avoids dividing by it when no cell has
    // more than one word.
    const qreal share = wanted > 0 ? std::min<qreal>(1, (width - least) / wanted) : 0;
    QList<qreal> widths;
    for (const TColumnNeed& need : needs) {
        widths.append(need.Least + extra + share * (need.Most - need.Least));
    }
    return widths;
}

} // namespace vorsinta
