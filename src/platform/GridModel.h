#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <vector>

namespace vorsinta {

// The text store of a string grid, seen by its view as a table of the non-fixed cells; the
// fixed row and column are the header sections.
//
// Cells are addressed (ACol, ARow) over the whole rectangle, fixed cells included. Changed
// texts are reported to the view as one range per header and one for the cells, at once or,
// between BeginBatch and EndBatch, together at the end.
class TGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int Cols() const { return FCols; }
    int Rows() const { return static_cast<int>(FCells.size()); }
    int FixedCols() const { return FFixedCols; }
    int FixedRows() const { return FFixedRows; }

    const QString& Text(int ACol, int ARow) const;
    void SetText(int ACol, int ARow, const QString& text);

    // Texts set until the matching EndBatch are reported to the view together: one signal for
    // each header and one for the cells, so that the view lays itself out once.
    void BeginBatch();
    void EndBatch();

    void SetRows(int count);
    void SetCols(int count);
    void SetFixed(int fixedCols, int fixedRows);

    // The full text of a cell drawn cut short, asked when a tooltip is due.
    std::function<QString(int ACol, int ARow)> HintOf;

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& cellIndex, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& cellIndex) const override;

private:
    // The sections or indexes changed since the last report, as one range.
    struct TChangedRange {
        int First = -1;
        int Last = -1;
        void Add(int index);
        bool Empty() const { return First < 0; }
    };

    void ReportChanges();
    std::vector<QString> BlankRow() const;
    QVariant CellData(int ACol, int ARow, int role) const;

    std::vector<std::vector<QString>> FCells;
    int FCols = 0;
    int FFixedCols = 0;
    int FFixedRows = 0;
    int FBatchDepth = 0;
    TChangedRange FColumnHeaderChange;
    TChangedRange FRowHeaderChange;
    TChangedRange FCellRowChange;
    TChangedRange FCellColChange;
};

} // namespace vorsinta
