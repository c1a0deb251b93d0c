#include "reports/exportmodel.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

const std::array<ExportColumn, ExportModel::kColumns> kColumnTable = {{
    {"colNum", "N.", 60, true},
    {"colCampo01", "Campo 1", 250, false},
    {"colCampo02", "Campo 2", 250, false},
    {"colCampo03", "Campo 3", 250, false},
    {"colCampo04", "Campo 4", 250, false},
    {"colCampo05", "Campo 5", 250, false},
    {"colCampo06", "Campo 6", 250, false},
    {"colCampo07", "Campo 7", 250, false},
    {"colCampo08", "Campo 8", 250, false},
    {"colCampo09", "Campo 9", 250, false},
    {"colCampo10", "Campo 10", 250, false},
    {"colCampo11", "Campo 11", 250, false},
    {"colCampo12", "Campo 12", 250, false},
    {"colCampo13", "Campo 13", 300, false},
    {"colCampo14", "Campo 14", 300, false},
    {"colCampo15", "Campo 15", 300, true},
    {"colCampo16", "Campo 16", 300, true},
    {"colCampo17", "Campo 17", 300, false},
    {"colCampo18", "Campo 18", 300, false},
    {"colCampo19", "Campo 19", 300, true},
    {"colCampo20", "Campo 20", 300, true},
    {"colCodice", "Codice", 250, true},
    {"colData", "Data", 180, false},
    {"colNote", "Note", 300, false},
    {"colSegnala", "Segnalato", 120, false},
}};

} // namespace

const ExportColumn& ExportModel::Column(int column) { return kColumnTable.at(static_cast<size_t>(column)); }

ExportModel::ExportModel(QObject* parent) : QAbstractTableModel(parent) {}

QStringList ExportModel::RowOf(const TScheda& record, qint64 number)
{
    QStringList cells;
    cells.reserve(kColumns);
    cells << QString::number(number);
    for (int n = 1; n <= 20; ++n)
        cells << record.Field(TScheda::Campo(n));
    cells << record.Field(TScheda::Codice) << record.Field(TScheda::Data)
          << record.Field(TScheda::Note) << record.Field(TScheda::Segnala);
    return cells;
}

void ExportModel::SetRows(std::vector<QStringList> rows, int count)
{
    beginResetModel();
    m_count = std::max(count, 0);
    m_rows = std::move(rows);
    if (m_rows.size() > static_cast<size_t>(m_count))
        m_rows.resize(static_cast<size_t>(m_count));
    endResetModel();
}

QString ExportModel::Cell(int row, int column) const
{
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= m_rows.size())
        return QString();
    const QStringList& cells = m_rows[static_cast<size_t>(row)];
    return column < cells.size() ? cells.at(column) : QString();
}

int ExportModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_count; }

int ExportModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ExportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return Cell(index.row(), index.column());
}

bool ExportModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_count ||
        Column(index.column()).readOnly)
        return false;
    const auto row = static_cast<size_t>(index.row());
    if (row >= m_rows.size())
        m_rows.resize(row + 1);
    QStringList& cells = m_rows[row];
    while (cells.size() < kColumns)
        cells << QString();
    cells[index.column()] = value.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExportModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (!Column(index.column()).readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ExportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(Column(section).header);
    return QVariant();
}

} // namespace qv
