#pragma once
// The record archive, Database.pro: records (TScheda) back to back, numbered from 1 as the
// user sees them. No file stays open between user actions: each action below opens the
// archive (creating it empty when it is missing), does its work and closes it again.
#include "archive/scheda.h"
#include "platform/recordfile.h"

#include <QString>
#include <type_traits>

namespace qv {

// The archive beside the executable.
QString ArchivePath();

// What the user is told when the archive cannot be opened, read or written.
QString AccessFailureMessage();

// One window's handle on the archive and its record buffer. A window that uses the archive
// keeps one for as long as the program runs: the buffer is filled field by field and never
// cleared, so the bytes after each field's text keep what the buffer last held.
class ArchiveFile {
public:
    ArchiveFile() = default;

    // The record buffer: what the last read brought in, what the next write stores.
    TScheda& Record() { return m_record; }
    const TScheda& Record() const { return m_record; }

    // An action on the archive: body runs on the file, opened (or created empty) for it, and
    // may use the steps below. The file is closed when body returns, and also, silently, when
    // it raises, before the error goes on.
    template <class Body>
    auto Session(Body&& body, const QString& path = ArchivePath()) -> decltype(body(*this));

    // Steps on an open file.
    qint64 RecordCount() { return m_file.RecordCount(); }
    qint64 ReadAt(qint64 k);  // record k into the buffer; returns the position, k
    qint64 WriteAt(qint64 k); // the buffer over record k; returns the position, k
    qint64 WriteAtEnd();      // the buffer after the last whole record; returns its number
    bool ReadNext();          // the next record into the buffer; false at the end
    qint64 Position() const { return m_file.Position(); }

private:
    RecordFile m_file{TScheda::kSize};
    TScheda m_record;
};

template <class Body>
auto ArchiveFile::Session(Body&& body, const QString& path) -> decltype(body(*this)) {
    m_file.Open(path);
    struct Guard {
        RecordFile& file;
        bool armed = true;
        ~Guard() {
            if (!armed)
                return;
            try {
                file.Close();
            } catch (...) {
            }
        }
    } guard{m_file};
    if constexpr (std::is_void_v<decltype(body(*this))>) {
        body(*this);
        guard.armed = false;
        m_file.Close();
    } else {
        auto result = body(*this);
        guard.armed = false;
        m_file.Close();
        return result;
    }
}

} // namespace qv
