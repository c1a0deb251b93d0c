/*
 * Keeps the records to be exported as raw code-page bytes behind a table model, and turns bytes
 * into QString only for a cell being shown or one that was typed. ExportRows packs each record's
 * trimmed exported fields end to end into large blocks, and keeps for each row its block, offset
 * and cumulative field ends. ExportModel keeps typed text in m_typed, keyed by row and column,
 * which replaces the loaded bytes both on screen and in the file. SetRows swaps in new rows and
 * drops every typed value.
 */
#include "reports/exportmodel.h"

#include "platform/codepage.h"
#include "platform/text.h"
#include "reports/spreadsheet.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qv {

// std::array::at throws std::out_of_range for a column outside the table.
const ExportColumn& ExportModel::Column(int column) {
    return kExportColumns.at(static_cast<size_t>(column));
}

void ExportRows::Reserve(qint64 rows) {
    m_index.reserve(static_cast<size_t>(rows));
}

// Field c of the row is the one shown in column c + 1, since column 0 is the record's number.
// Field sizes 3, 0 and 5 give ends 3, 3 and 8.
void ExportRows::Append(const TScheda& record) {
    std::array<QByteArrayView, kFields> fields;
    qsizetype size = 0;
    for (int c = 0; c < kFields; ++c) {
        fields[static_cast<size_t>(c)] =
            record.TrimmedBytes(kExportColumns[static_cast<size_t>(c + 1)].field);
        size += fields[static_cast<size_t>(c)].size();
    }
    // A row never spans two blocks: a record's texts take a few kilobytes at most.
    if (m_blocks.empty() || m_used + size > kBlock) {
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
        m_used = 0;
    }
    Row row{static_cast<quint32>(m_blocks.size() - 1), static_cast<quint32>(m_used), {}};
    char* at = m_blocks.back().get() + m_used;
    quint16 end = 0;
    for (int c = 0; c < kFields; ++c) {
        const QByteArrayView f = fields[static_cast<size_t>(c)];
        std::memcpy(at + end, f.data(), static_cast<size_t>(f.size()));
        end = static_cast<quint16>(end + f.size());
        row.ends[static_cast<size_t>(c)] = end;
    }
    m_used += size;
    m_index.push_back(row);
}

// Only for columns 1 and up; callers answer column 0 themselves. With ends 3, 3, 8, column 3
// begins at ends[1] = 3 and is 8 - 3 = 5 bytes long.
QByteArrayView ExportRows::Field(qint64 row, int column) const {
    const Row& r = m_index[static_cast<size_t>(row)];
    const char* base = m_blocks[r.block].get() + r.offset;
    const quint16 begin = column > 1 ? r.ends[static_cast<size_t>(column - 2)] : 0;
    return QByteArrayView(base + begin, r.ends[static_cast<size_t>(column - 1)] - begin);
}

// The whole row goes out as one span of ends.back() bytes together with its ends, rather than
// field by field.
void ExportRows::AddFileRow(qint64 row, SpreadsheetOut& out) const {
    const Row& r = m_index[static_cast<size_t>(row)];
    AppendSpreadsheetRow(out, QByteArrayView(m_blocks[r.block].get() + r.offset, r.ends.back()),
                         r.ends);
}

ExportModel::ExportModel(QObject* parent) : QAbstractTableModel(parent) {}

void ExportModel::SetRows(ExportRows rows, int count) {
    beginResetModel();
    // A negative count becomes 0. The count may differ from m_rows.Count(), so Cell and AddFileRow
    // check against both.
    m_count = std::max(count, 0);
    m_rows = std::move(rows);
    m_typed.clear();
    m_typedRows.clear();
    endResetModel();
}

// Typed text wins first, then the row number, so row 4 of column 0 shows "5"; rows past either
// count show an empty text.
QString ExportModel::Cell(int row, int column) const {
    if (row < 0 || column < 0 || column >= kColumns)
        return QString();
    if (const auto typed = m_typed.constFind(Key(row, column)); typed != m_typed.cend())
        return *typed;
    if (row >= m_rows.Count() || row >= m_count)
        return QString();
    if (column == 0)
        return QString::number(row + 1);
    const QByteArrayView bytes = m_rows.Field(row, column);
    return FromCodePage(bytes.data(), static_cast<int>(bytes.size()));
}

// Typed cells, the number, and rows outside the loaded data go through Cell's text; the rest pass
// their bytes as loaded.
void ExportModel::AddFileCell(int row, int column, SpreadsheetOut& out) const {
    const auto typed = m_typed.constFind(Key(row, column));
    if (typed != m_typed.cend() || column == 0 || row < 0 || row >= m_rows.Count() ||
        row >= m_count)
        out.Add(SpreadsheetCell(Cell(row, column)));
    else
        AppendSpreadsheetCell(out, m_rows.Field(row, column));
}

void ExportModel::AddFileRow(int row, SpreadsheetOut& out) const {
    // Rows as loaded, cell by cell only where something was typed.
    if (!m_typedRows.contains(row) && row >= 0 && row < m_rows.Count() && row < m_count) {
        m_rows.AddFileRow(row, out);
        return;
    }
    // Starts at column 1, so the record's number never reaches the file.
    for (int c = 1; c < kColumns; ++c) {
        out.BeginCell();
        AddFileCell(row, c, out);
        out.EndCell();
    }
}

int ExportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

int ExportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ExportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return Cell(index.row(), index.column());
}

// Refuses rows past m_count and read-only columns; pasted "a\nb" is stored as "a b".
bool ExportModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_count ||
        Column(index.column()).readOnly)
        return false;
    // A cell is one line of the export, whatever was pasted into it.
    m_typed.insert(Key(index.row(), index.column()), OneLine(value.toString()));
    // Marks the row, so that AddFileRow writes it cell by cell from now on.
    m_typedRows.insert(index.row());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExportModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (!Column(index.column()).readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ExportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(Column(section).header);
    return QVariant();
}

} // namespace qv
