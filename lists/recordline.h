#pragma once
// What the list windows compute from records without touching a control: the one-line text
// of a record, the sorted order of the lists, find next and the search window's filter.
#include "archive/scheda.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace qv {

class ArchiveFile;

// The fixed-column line of a record: fields 1 to 3 in 25 columns each, the code in 20, the
// date in 10, then the note whole; 132 characters before the note.
QString RecordLine(const TScheda& record);

// Sorts in the lists' order: a-z count as A-Z, then plain UTF-16 code order; a line that is
// the beginning of another comes first; lines that compare equal keep the order they came in.
void SortLines(QStringList& lines);

// The key a find works with: the text as typed, with only A-Z lower-cased.
QString FindKey(const QString& typed);

// Find next over lines. current is the current line (the caller makes line 0 current when
// there was none); key is FindKey of the find box; lastKey what the previous find stored.
// A new key is searched from the top, line 0 included; the same key again continues after
// the current line, wrapping round to it. Returns the line found, or -1.
int FindNext(const QStringList& lines, int current, const QString& key, const QString& lastKey);

// The search window's filter over fields 1 to 10. A filter counts only when it holds more
// than blanks; then its text as typed must occur in its own field, A-Z folded on both sides.
class SearchFilter {
public:
    static constexpr int kFields = 10;
    explicit SearchFilter(const QStringList& typed);

    int SetCount() const { return m_setCount; }
    // Every record passes when no filter is set.
    bool Passes(const TScheda& record) const;

private:
    std::array<QString, kFields> m_keys; // empty where the filter is not set
    int m_setCount = 0;
    mutable QString m_field; // scratch for the field under test, reused from record to record
};

// On an archive already open, reads every record to the end and hands on, with its number,
// each one whose line equals chosen, both trimmed. Lines do not identify records, so all
// that match are handed on in archive order.
void ForEachRecordWithLine(ArchiveFile& open, const QString& chosen,
                           const std::function<void(const TScheda& record, qint64 number)>& handle);

// Whether the record is flagged: its flag reads exactly "Sì".
bool IsFlagged(const TScheda& record);

} // namespace qv
