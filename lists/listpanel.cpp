/*
 * Drives a list window's QListView: it installs its own model and delegate, fills the model in one
 * archive session with record lines (sorted or in archive order), and runs find-next over those
 * lines from the find box. Until Fill completes, rows take the style's own size and both scroll
 * bars stay off; Finish then fixes the row width at kItemWidth and lets the bars appear. The last
 * find key is held through a pointer into the module, so every instance reads and writes the same
 * one.
 */
#include "lists/listpanel.h"

#include "lists/findnext.h"
#include "lists/linesort.h"
#include "lists/recordline.h"
#include "platform/errors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/form.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace qv {

// Every line is drawn in its own font and colour, whatever the style of the list says.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetItemWidth(int width) { m_width = width; }

    // While no width is set (before Finish) the style decides the size. After that every row is
    // kItemWidth wide and one line of the fixed font tall plus 4 pixels, which is what uniform
    // item sizes needs.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (m_width <= 0)
            return QStyledItemDelegate::sizeHint(option, index);
        return {m_width, QFontMetrics(Font()).height() + 4};
    }

protected:
    // The base fills the option from the model and style first; the font and the three palette
    // roles are then overwritten, so the list's own style cannot change them.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font = Font();
        option->fontMetrics = QFontMetrics(option->font);
        option->palette.setColor(QPalette::Text, QColor(0xFF000000u));
        option->palette.setColor(QPalette::HighlightedText, QColor(0xFF000000u));
        option->palette.setColor(QPalette::Highlight, QColor(0xFFB8D6F0u));
    }

private:
    // A new font is built on each call, so the hint and the painting always measure the same font.
    static QFont Font() {
        QFont f(QStringLiteral("Courier New"));
        f.setPixelSize(12);
        return f;
    }

    int m_width = 0;
};

// The model and delegate are children of the panel and go with it. The viewport filter is what
// lets eventFilter see double clicks anywhere on the list.
TListPanel::TListPanel(QListView* list, QLineEdit* find, QPushButton* trova, QString& lastFindKey,
                       Order order, QObject* parent)
    : QObject(parent), m_list(list), m_find(find), m_trova(trova), m_lastFindKey(&lastFindKey),
      m_order(order), m_model(new LineModel(this)), m_delegate(new LineDelegate(this)) {
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // All rows have one height and one width: the view then lays out 100 000 lines at once.
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_viewport = m_list->viewport();
    m_viewport->installEventFilter(this);
}

TListPanel::~TListPanel() = default;

void TListPanel::ResetFind() {
    // This writes the module's key, so every window of the module forgets it, not only this one.
    m_lastFindKey->clear();
    m_find->setText(QString());
}

void TListPanel::Fill(ArchiveFile& archive, const std::function<bool(const TScheda&)>& admits,
                      const QString& path) {
    QStringList lines;
    bool opened = false;
    try {
        archive.Session(
            [&](ArchiveFile& a) {
                // Set only once the session has opened the archive. A failure before that leaves
                // the old lines untouched.
                opened = true;
                m_model->Clear();
                while (a.ReadNext())
                    if (admits(a.Record()))
                        lines.append(RecordLine(a.Record()));
            },
            path);
    } catch (...) {
        // What was read stays listed, in the list's order, but the list is not finished.
        if (opened) {
            // Finish is not called on this path, so the width and scroll bars are left as they
            // were.
            if (m_order == Order::Sorted)
                SortLines(lines);
            m_model->SetLines(std::move(lines));
        }
        throw;
    }
    if (m_order == Order::Sorted)
        SortLines(lines);
    // Rows take their width before the lines arrive, so the view lays them out once.
    Finish();
    m_model->SetLines(std::move(lines));
}

void TListPanel::Finish() {
    m_finished = true;
    m_delegate->SetItemWidth(kItemWidth);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int TListPanel::CurrentLine() const {
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    // Single selection: the first selected row is the only one.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TListPanel::SetCurrentLine(int row) {
    const QModelIndex index = m_model->index(row);
    // ClearAndSelect makes the row both current and the only selected one, which CurrentLine then
    // reads back.
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(index);
}

void TListPanel::btnTrovaClick() {
    try {
        if (m_model->Count() == 0) {
            ShowMessage(
                QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."),
                m_list->window());
            return;
        }
        // With nothing selected, the search starts from the first line.
        if (CurrentLine() < 0)
            SetCurrentLine(0);
        const QString key = FindKey(m_find->text());
        const int hit = FindNext(m_model->Lines(), CurrentLine(), key, *m_lastFindKey);
        // No hit leaves the selection where it was, but the key is still stored for the next
        // press.
        if (hit >= 0)
            SetCurrentLine(hit);
        *m_lastFindKey = key;
    } catch (...) {
        // A find that goes wrong just finds nothing.
    }
}

bool TListPanel::txtTrovaKeyDown(QKeyEvent* e) {
    if (!IsReturnKey(e))
        return false;
    // Returning true keeps Return from reaching the box, so it only moves focus to Trova.
    m_trova->setFocus();
    return true;
}

void TListPanel::LoadCurrent(ArchiveFile& archive,
                             const std::function<void(const TScheda&, qint64)>& show,
                             const QString& path) {
    try {
        archive.Session(
            [&](ArchiveFile& a) {
                const int row = CurrentLine();
                if (row < 0)
                    throw Error(QStringLiteral("Nessuna voce selezionata"));
                // Every matching record is shown in turn, because the check for a current line
                // runs only inside the opened session.
                ForEachRecordWithLine(a, m_model->Line(row), show);
            },
            path);
    } catch (const std::exception&) {
        // The window closes all the same; what was already shown stays on screen.
    }
}

bool TListPanel::eventFilter(QObject* watched, QEvent* e) {
    // The event is still passed on afterwards, so the view also handles the double click itself.
    if (watched == m_viewport && e->type() == QEvent::MouseButtonDblClick && m_doubleClick)
        m_doubleClick();
    return QObject::eventFilter(watched, e);
}

} // namespace qv
