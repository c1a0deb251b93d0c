/*
 * A flat, read-only list model: each row shows one line as display text, and SetLines replaces the
 * whole list inside one model reset so attached views reload it.
 */
#include "lists/linemodel.h"

namespace qv {

LineModel::LineModel(QObject* parent) : QAbstractListModel(parent) {}

int LineModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant LineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_lines.at(index.row());
    return {};
}

void LineModel::SetLines(QStringList lines) {
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void LineModel::Clear() {
    SetLines({});
}

} // namespace qv
