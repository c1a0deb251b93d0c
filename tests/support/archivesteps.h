#pragma once
// The archive actions that tests set up and check with, each on one opening of the file and
// made of the steps the windows use (the record editor's save and browsing, the lists'
// reading), so what a test writes or reads goes the program's own way.
#include "archive/archive.h"

#include <functional>

namespace qvtest {

// The buffer after the last whole record; returns the new record's number.
inline qint64 AppendRecord(qv::ArchiveFile& a, const QString& path = qv::ArchivePath()) {
    return a.Session([](qv::ArchiveFile& s) { return s.WriteAtEnd(); }, path);
}

// The buffer over record k; returns the position after it, which is k.
inline qint64 OverwriteRecord(qv::ArchiveFile& a, qint64 k,
                              const QString& path = qv::ArchivePath()) {
    return a.Session([k](qv::ArchiveFile& s) { return s.WriteAt(k); }, path);
}

// Record k into the buffer; returns the position after it, which is k.
inline qint64 ReadRecord(qv::ArchiveFile& a, qint64 k, const QString& path = qv::ArchivePath()) {
    return a.Session([k](qv::ArchiveFile& s) { return s.ReadAt(k); }, path);
}

inline qint64 CountRecords(qv::ArchiveFile& a, const QString& path = qv::ArchivePath()) {
    return a.Session([](qv::ArchiveFile& s) { return s.RecordCount(); }, path);
}

// Every record in file order, with its number.
inline void ReadEveryRecord(qv::ArchiveFile& a,
                            const std::function<void(const qv::TScheda&, qint64)>& handle,
                            const QString& path = qv::ArchivePath()) {
    a.Session(
        [&handle](qv::ArchiveFile& s) {
            while (s.ReadNext())
                handle(s.Record(), s.Position());
        },
        path);
}

} // namespace qvtest
