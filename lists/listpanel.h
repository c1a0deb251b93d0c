#pragma once
// The list panel of the list windows (search, flagged list, period summary): a QListView of
// record lines over a LineModel, the find box and its Trova button. The windows keep their
// own controls and handlers; this class holds the behaviour they share.
#include "archive/archive.h"
#include "lists/linemodel.h"

#include <QObject>
#include <QString>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QListView;
class QPushButton;

namespace qv {

class LineDelegate;

// What a list window's module keeps for the whole run, shared by all its instances: its own
// archive handle with its record buffer, and its last find key.
struct ListModule {
    ArchiveFile archive;
    QString lastFindKey;
};

class TListPanel : public QObject {
    Q_OBJECT
public:
    enum class Order { Sorted, Archive };

    // lastFindKey belongs to the window's module and outlives the window.
    TListPanel(QListView* list, QLineEdit* find, QPushButton* trova, QString& lastFindKey,
               Order order, QObject* parent = nullptr);
    ~TListPanel() override;

    LineModel& Model() { return *m_model; }
    const QString& LastFindKey() const { return *m_lastFindKey; }

    // What showing a list window does: forget the last key, empty the find box.
    void ResetFind();

    // Opens the archive, empties the list and adds the line of every record that admits lets
    // through; once the archive is closed, the list is finished (wide rows, scroll bars).
    // A failure leaves the lines read until then, unfinished, and goes on to the caller.
    void Fill(ArchiveFile& archive, const std::function<bool(const TScheda&)>& admits,
              const QString& path = ArchivePath());
    void Clear() { m_model->Clear(); }
    bool Finished() const { return m_finished; }

    // The current (selected) line, -1 when there is none.
    int CurrentLine() const;
    void SetCurrentLine(int row);

    // Find next from the find box; any failure is swallowed.
    void btnTrovaClick();
    // Return in the find box moves on to Trova without finding. True when consumed.
    bool txtTrovaKeyDown(QKeyEvent* e);
    // A double click anywhere on the list, on a line or not.
    void SetDoubleClick(std::function<void()> handler) { m_doubleClick = std::move(handler); }

    // Rereads the whole archive and hands on every record whose line is the current line's
    // (the last one read is what stays on screen). No current line, or an archive that
    // cannot be read, ends it without a word: the caller closes its window either way.
    void LoadCurrent(ArchiveFile& archive, const std::function<void(const TScheda&, qint64)>& show,
                     const QString& path = ArchivePath());

    static constexpr int kItemWidth = 1600;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Finish();

    QListView* m_list;
    // Kept apart: events still reach the filter while the list itself is being destroyed.
    QObject* m_viewport;
    QLineEdit* m_find;
    QPushButton* m_trova;
    QString* m_lastFindKey;
    Order m_order;
    LineModel* m_model;
    LineDelegate* m_delegate;
    bool m_finished = false;
    std::function<void()> m_doubleClick;
};

} // namespace qv
