#pragma once
// The one-line text of a record that the list windows show, and the look-up of the records
// behind a chosen line.
#include "archive/scheda.h"

#include <QString>
#include <array>
#include <functional>
#include <string_view>

namespace qv {

class ArchiveFile;

// A padded column of the line: the text before it, then the trimmed field cut to width
// characters or filled with blanks to it.
struct LineColumn {
    std::u16string_view before;
    TScheda::FieldId field;
    qsizetype width;
};

// The line's layout, the one place that says where each piece stands: the line builder
// fills these columns and the sort cuts the lines after them.
inline constexpr std::array<LineColumn, 5> kLineColumns = {{
    {u"", TScheda::Campo01, 25},
    {u"  ", TScheda::Campo02, 25},
    {u"  ", TScheda::Campo03, 25},
    {u"  Cod. ", TScheda::Codice, 20},
    {u"  Data: ", TScheda::Data, 10},
}};
// After the columns, the note: trimmed only, neither padded nor cut.
inline constexpr std::u16string_view kLineNoteLabel = u"  Note: ";

// Where column i ends in the line, the text before it included.
constexpr qsizetype LineColumnEnd(size_t i) {
    qsizetype end = 0;
    for (size_t k = 0; k <= i; ++k)
        end += static_cast<qsizetype>(kLineColumns[k].before.size()) + kLineColumns[k].width;
    return end;
}
// Where the note starts: every line has this many characters before it.
inline constexpr qsizetype kLineNoteStart =
    LineColumnEnd(kLineColumns.size() - 1) + static_cast<qsizetype>(kLineNoteLabel.size());

// The fixed-column line of a record: the columns above, then the note whole.
QString RecordLine(const TScheda& record);

// On an archive already open, reads every record to the end and hands on, with its number,
// each one whose line equals chosen, both trimmed. Lines do not identify records, so all
// that match are handed on in archive order.
void ForEachRecordWithLine(ArchiveFile& open, const QString& chosen,
                           const std::function<void(const TScheda& record, qint64 number)>& handle);

} // namespace qv
