/*
 * Keeps the texts of all cells by row and then column, while Qt's side sees only the non-fixed
 * ones, shifted by the fixed counts. SetText notes where a text changed, and ReportChanges turns
 * the notes into signals, at once or when the outermost batch ends. Changes of size or of the
 * fixed counts are announced immediately, even within a batch, so noted ranges may be out of reach
 * by the time they are reported.
 */
#include "platform/GridModel.h"

#include <algorithm>

namespace vorsinta {

const QString& TGridModel::Text(int ACol, int ARow) const
{
    // Neither index is checked: the cell must lie within Cols() and Rows().
    return FCells[static_cast<size_t>(ARow)][static_cast<size_t>(ACol)];
}

void TGridModel::SetText(int ACol, int ARow, const QString& text)
{
    QString& cell = FCells[static_cast<size_t>(ARow)][static_cast<size_t>(ACol)];
    if (cell == text) {
        return;
    }
    cell = text;
    // Notes are kept in the view's numbering: with one fixed row and column, cell (3, 0) is header
    // section 2. A corner cell belongs to neither header nor to the data cells, so it is not
    // noted.
    if (ARow < FFixedRows && ACol >= FFixedCols) {
        FColumnHeaderChange.Add(ACol - FFixedCols);
    } else if (ACol < FFixedCols && ARow >= FFixedRows) {
        FRowHeaderChange.Add(ARow - FFixedRows);
    } else if (ARow >= FFixedRows && ACol >= FFixedCols) {
        FCellRowChange.Add(ARow - FFixedRows);
        FCellColChange.Add(ACol - FFixedCols);
    }
    if (FBatchDepth == 0) {
        ReportChanges();
    }
}

void TGridModel::BeginBatch()
{
    ++FBatchDepth;
}

void TGridModel::EndBatch()
{
    // Batches nest; only the call that brings the depth back to zero reports.
    if (--FBatchDepth == 0) {
        ReportChanges();
    }
}

void TGridModel::SetRows(int count)
{
    const int old = Rows();
    if (count > old) {
        // View rows leave out the fixed ones: with one fixed row, growing from 3 to 6 rows
        // announces view rows 2 to 4.
        beginInsertRows({}, std::max(old - FFixedRows, 0), count - FFixedRows - 1);
        FCells.resize(static_cast<size_t>(count), BlankRow());
        endInsertRows();
    } else if (count < old) {
        // Losing fixed rows cannot be told as a removal of view rows, so that case resets the
        // model. The same test after the resize picks the matching end call.
        if (count >= FFixedRows) {
            beginRemoveRows({}, count - FFixedRows, old - FFixedRows - 1);
        } else {
            beginResetModel();
        }
        FCells.resize(static_cast<size_t>(count));
        if (count >= FFixedRows) {
            endRemoveRows();
        } else {
            endResetModel();
        }
    }
}

void TGridModel::SetCols(int count)
{
    const int old = FCols;
    if (count == old) {
        return;
    }
    const bool grows = count > old;
    if (grows) {
        beginInsertColumns({}, std::max(old - FFixedCols, 0), count - FFixedCols - 1);
    } else if (count >= FFixedCols) {
        beginRemoveColumns({}, count - FFixedCols, old - FFixedCols - 1);
    } else {
        beginResetModel();
    }
    // The width may change only between the begin and end calls. It is kept apart from the rows,
    // so that it is known even while there are none.
    FCols = count;
    for (auto& row : FCells) {
        row.resize(static_cast<size_t>(count));
    }
    if (grows) {
        endInsertColumns();
    } else if (count >= FFixedCols) {
        endRemoveColumns();
    } else {
        endResetModel();
    }
}

void TGridModel::SetFixed(int fixedCols, int fixedRows)
{
    beginResetModel();
    FFixedCols = fixedCols;
    FFixedRows = fixedRows;
    endResetModel();
}

int TGridModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, and there may be fewer rows than fixed ones, hence the
    // floor of zero.
    return parent.isValid() ? 0 : std::max(Rows() - FFixedRows, 0);
}

int TGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(FCols - FFixedCols, 0);
}

QVariant TGridModel::data(const QModelIndex& cellIndex, int role) const
{
    if (!cellIndex.isValid()) {
        return {};
    }
    return CellData(cellIndex.column() + FFixedCols, cellIndex.row() + FFixedRows, role);
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && FFixedRows > 0 && Rows() > 0 &&
        section + FFixedCols < FCols) {
        return CellData(section + FFixedCols, 0, role);
    }
    if (orientation == Qt::Vertical && FFixedCols > 0 && FCols > 0 &&
        section + FFixedRows < Rows()) {
        return CellData(0, section + FFixedRows, role);
    }
    return {};
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& cellIndex) const
{
    return cellIndex.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TGridModel::TChangedRange::Add(int index)
{
    // The range only widens: adding 5 and then 2 gives 2 to 5, and the sections between are
    // reported too.
    First = First < 0 ? index : std::min(First, index);
    Last = std::max(Last, index);
}

void TGridModel::ReportChanges()
{
    // A range that the rows or columns no longer reach was changed and then cut off.
    const int rows = std::max(Rows() - FFixedRows, 0);
    const int cols = std::max(FCols - FFixedCols, 0);
    // A range partly cut off is trimmed: sections 2 to 7 with 5 columns left are reported as 2 to
    // 4.
    if (!FColumnHeaderChange.Empty() && FColumnHeaderChange.First < cols) {
        emit headerDataChanged(Qt::Horizontal, FColumnHeaderChange.First,
                               std::min(FColumnHeaderChange.Last, cols - 1));
    }
    if (!FRowHeaderChange.Empty() && FRowHeaderChange.First < rows) {
        emit headerDataChanged(Qt::Vertical, FRowHeaderChange.First,
                               std::min(FRowHeaderChange.Last, rows - 1));
    }
    // Rows and columns are noted together, so one emptiness test serves both. The report is the
    // enclosing rectangle: changes at (0, 0) and (3, 3) report all 16 cells.
    if (!FCellRowChange.Empty() && FCellRowChange.First < rows && FCellColChange.First < cols) {
        emit dataChanged(
            index(FCellRowChange.First, FCellColChange.First),
            index(std::min(FCellRowChange.Last, rows - 1), std::min(FCellColChange.Last, cols - 1)),
            {Qt::DisplayRole});
    }
    FColumnHeaderChange = {};
    FRowHeaderChange = {};
    FCellRowChange = {};
    FCellColChange = {};
}

std::vector<QString> TGridModel::BlankRow() const
{
    return std::vector<QString>(static_cast<size_t>(FCols));
}

// The stored text is what the cell is, for the screen as for a screen reader; the tooltip is
// there only while the text does not fit. The corner's text heads the fixed column, so a screen
// reader hears it as the description of every row's header.
QVariant TGridModel::CellData(int ACol, int ARow, int role) const
{
    if (role == Qt::DisplayRole) {
        return Text(ACol, ARow);
    }
    // Without a fixed row there is no corner, and cell (0, 0) would be an ordinary row header.
    if (role == Qt::AccessibleDescriptionRole && ACol < FFixedCols && ARow >= FFixedRows &&
        FFixedRows > 0) {
        const QString corner = Text(0, 0).trimmed();
        return corner.isEmpty() ? QVariant() : QVariant(corner);
    }
    if (role == Qt::ToolTipRole && HintOf) {
        const QString hint = HintOf(ACol, ARow);
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    return {};
}

} // namespace vorsinta
