#pragma once
// The cells of the export grid: one row per record of the archive, the record's number
// followed by its 24 exported fields. The grid is what gets exported, so a value typed into
// an editable cell goes into the spreadsheet but never back into the archive.
#include "archive/scheda.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace qv {

struct ExportColumn {
    const char* name;   // the grid column's name
    const char* header; // the fixed header text, whatever titles the user gave the fields
    int width;          // in the grid
    bool readOnly;
};

class ExportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // N., Campo 1 … Campo 20, Codice, Data, Note, Segnalato.
    static constexpr int kColumns = 25;
    // An empty archive shows the rows of the grid's design, all empty.
    static constexpr int kDesignRows = 10;
    static const ExportColumn& Column(int column);

    explicit ExportModel(QObject* parent = nullptr);

    // The 25 cells of a record: its 1-based number, then its fields decoded and trimmed.
    static QStringList RowOf(const TScheda& record, qint64 number);

    // Sets the row count to count, keeping the first cells of rows and leaving every other
    // cell empty, so a load that stopped early still shows the records it read.
    void SetRows(std::vector<QStringList> rows, int count);
    QString Cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // Rows beyond the end of m_rows, and cells beyond the end of a row, are empty.
    std::vector<QStringList> m_rows;
    int m_count = kDesignRows;
};

} // namespace qv
