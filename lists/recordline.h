#pragma once
// The one-line text of a record that the list windows show, and the look-up of the records
// behind a chosen line.
#include "archive/scheda.h"

#include <QString>
#include <functional>

namespace qv {

class ArchiveFile;

// The fixed-column line of a record: fields 1 to 3 in 25 columns each, the code in 20, the
// date in 10, then the note whole; 132 characters before the note.
QString RecordLine(const TScheda& record);

// On an archive already open, reads every record to the end and hands on, with its number,
// each one whose line equals chosen, both trimmed. Lines do not identify records, so all
// that match are handed on in archive order.
void ForEachRecordWithLine(ArchiveFile& open, const QString& chosen,
                           const std::function<void(const TScheda& record, qint64 number)>& handle);

} // namespace qv
