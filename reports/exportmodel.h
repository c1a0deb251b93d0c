#pragma once
// The cells of the export grid: one row per record of the archive, the record's number
// followed by its exported fields. The grid is what gets exported, so a value typed into
// an editable cell goes into the spreadsheet but never back into the archive.
#include "archive/scheda.h"
#include "reports/exportcolumns.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <array>
#include <memory>
#include <vector>

namespace qv {

class SpreadsheetOut;

// The records of a load, in archive order. Each row keeps its fields as the archive stores
// them (trimmed, still in the code page) back to back, and a cell is decoded only when it
// is shown or exported: a large archive then costs about one byte per character shown, and
// no string per cell.
class ExportRows {
public:
    void Reserve(qint64 rows);
    // The next record's row; its number is the count of rows so far.
    void Append(const TScheda& record);
    qint64 Count() const { return static_cast<qint64>(m_index.size()); }
    // Field column 1 … kSpreadsheetColumns of a row, as stored.
    QByteArrayView Field(qint64 row, int column) const;
    // Adds the row's fields as the export file holds them, each a cell.
    void AddFileRow(qint64 row, SpreadsheetOut& out) const;

private:
    static constexpr int kFields = kSpreadsheetColumns;
    static constexpr qsizetype kBlock = 1 << 20;
    struct Row {
        quint32 block;
        quint32 offset;
        std::array<quint16, kFields> ends; // where each field's text ends, from the row's start
    };
    std::vector<std::unique_ptr<char[]>> m_blocks;
    qsizetype m_used = kBlock; // bytes taken in the last block
    std::vector<Row> m_index;
};

class ExportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // N., then the exported fields.
    static constexpr int kColumns = int(kExportColumns.size());
    // An empty archive shows the rows of the grid's design, all empty.
    static constexpr int kDesignRows = 10;
    static const ExportColumn& Column(int column);

    explicit ExportModel(QObject* parent = nullptr);

    // Sets the row count to count, with rows holding the first records and every other
    // cell empty, so a load that stopped early still shows the records it read. The cells
    // of a loaded row are the record's 1-based number, then its fields decoded and trimmed.
    void SetRows(ExportRows rows, int count);
    QString Cell(int row, int column) const;
    // Adds the cell's text as the export file holds it (SpreadsheetCell of Cell).
    void AddFileCell(int row, int column, SpreadsheetOut& out) const;
    // Adds the row's cells of columns 1 … kSpreadsheetColumns as the export file holds them,
    // each between the tags of a cell.
    void AddFileRow(int row, SpreadsheetOut& out) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    static qint64 Key(int row, int column) { return qint64(row) * kColumns + column; }

    ExportRows m_rows;              // rows beyond these are empty
    QHash<qint64, QString> m_typed; // what the user typed into cells, by Key
    QSet<int> m_typedRows;          // the rows that hold any of them
    int m_count = kDesignRows;
};

} // namespace qv
