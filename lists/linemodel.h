#pragma once
// The lines of a list window, for a QListView: one read-only row per record line. How the
// rows look (font, colour, width) is the view's business.
#include <QAbstractListModel>
#include <QStringList>

namespace qv {

class LineModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LineModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QStringList& Lines() const { return m_lines; }
    qsizetype Count() const { return m_lines.size(); }
    const QString& Line(qsizetype i) const { return m_lines.at(i); }

    // Replaces every line at once: a list is filled from a whole archive read, and one
    // reset costs far less than a row insertion per record.
    void SetLines(QStringList lines);
    void Clear();

private:
    QStringList m_lines;
};

} // namespace qv
