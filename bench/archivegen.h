#pragma once
// Builds archives of many records for the benchmarks, through the program's own record code,
// so the file is byte for byte what the record editor would have saved.
#include <QString>
#include <QStringList>

namespace qvbench {

// What the generator put into the archive, for checking what the windows list.
struct ArchiveFacts {
    qint64 records = 0;
    qint64 flagged = 0;
    int year = 0;        // every date lies in this year
    QStringList codes;   // the small set the records' codes come from
    QString summaryCode; // a code filter for the summary: one of the codes, in small letters
    qint64 summaryCodeRecords = 0;
    QString searchKey; // a key for field 1 that some of the records hold
    qint64 searchKeyRecords = 0;
};

// Writes n records to path (replacing whatever was there), on one opening of the file.
// The same n gives the same archive.
ArchiveFacts GenerateArchive(const QString& path, qint64 n);

} // namespace qvbench
