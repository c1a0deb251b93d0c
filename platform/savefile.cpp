#include "platform/savefile.h"

#include "platform/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qv {

SaveFile::SaveFile(const QString& path) : m_path(path) {}

SaveFile::~SaveFile() {
    if (isOpen())
        Abandon();
}

bool SaveFile::Fail(const QString& reason) {
    if (!m_failed)
        m_reason = reason;
    m_failed = true;
    return false;
}

bool SaveFile::open(OpenMode mode) {
    if (isOpen() || !(mode & WriteOnly) || (mode & ReadOnly))
        return false;
    m_failed = false;
    m_reason.clear();
    m_touched = false;
    // QSaveFile would put a file in the place of a pipe or a device; they are refused instead.
    QString reason;
    const ReadOutcome found = LookAt(m_path, FileUse::Replace, reason);
    if (found == ReadOutcome::OpenFailed)
        return Fail(reason);
    const bool exists = found == ReadOutcome::Read;

    auto atomic = std::make_unique<QSaveFile>(m_path);
    // Unbuffered: every write reaches the file at once and says whether it did.
    if (atomic->open(WriteOnly | Unbuffered)) {
        m_file = std::move(atomic);
    } else {
        const int error = errno;
        // QSaveFile refuses a write-protected file before it makes anything: so would a
        // rewrite. A folder that takes no new file can still have a file rewritten in place.
        if (atomic->error() != QFileDevice::OpenError)
            return Fail(qt_error_string(EACCES));
        if (!exists || !(error == EACCES || error == EPERM || error == ENOSPC || error == EDQUOT))
            return Fail(qt_error_string(error));
        auto file = std::make_unique<QFile>();
        if (OpenRegularFile(m_path, FileUse::Replace, *file, reason) != ReadOutcome::Read)
            return Fail(reason);
        // Kept to be put back should a write fail half way.
        m_old = file->readAll();
        if (file->error() != QFileDevice::NoError || !file->seek(0))
            return Fail(file->errorString());
        m_file = std::move(file);
    }
    return QIODevice::open(mode | Unbuffered);
}

qint64 SaveFile::readData(char*, qint64) {
    return -1;
}

qint64 SaveFile::writeData(const char* data, qint64 size) {
    if (m_failed)
        return -1;
    m_touched = true;
    // A write cut short by a full disk says why only when it is tried again.
    for (qint64 done = 0, n = 0; done < size; done += n) {
        if ((n = m_file->write(data + done, size - done)) <= 0) {
            Fail(m_file->errorString());
            return -1;
        }
    }
    return size;
}

bool SaveFile::commit() {
    if (!isOpen())
        return Fail(m_reason.isEmpty() ? qt_error_string(EBADF) : m_reason);
    auto* atomic = qobject_cast<QSaveFile*>(m_file.get());
    if (!atomic) {
        m_touched = true; // even an empty content cuts the old one
        if (!m_failed && !m_file->resize(m_file->pos()))
            Fail(m_file->errorString());
    }
    // QSaveFile goes on when its own flush to disk fails; a save here does not.
    if (!m_failed && ::fsync(m_file->handle()) != 0)
        Fail(qt_error_string(errno));
    errno = 0;
    if (!m_failed && atomic && !atomic->commit()) // its words for why are often none
        Fail(errno ? qt_error_string(errno) : atomic->errorString());
    if (!m_failed && !atomic) {
        m_file->close();
        if (m_file->error() != QFileDevice::NoError)
            Fail(m_file->errorString());
    }
    if (m_failed) {
        Abandon();
        return false;
    }
    m_file.reset();
    m_old.clear();
    QIODevice::close();
    if (atomic) {
        // The new name reaches the disk with the folder.
        const QString folder = QFileInfo(QFileInfo(m_path).canonicalFilePath()).absolutePath();
        if (const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
            dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

void SaveFile::Abandon() {
    if (auto* atomic = qobject_cast<QSaveFile*>(m_file.get())) {
        atomic->cancelWriting(); // nothing of the new content stays
    } else if (m_touched) {
        // The old content goes back over whatever was written: it fitted before. Nothing more
        // can be done should that fail too.
        QFile file(m_path);
        if (file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
            file.write(m_old) == m_old.size() && file.resize(m_old.size()))
            ::fsync(file.handle());
    }
    m_file.reset();
    m_old.clear();
    if (isOpen())
        QIODevice::close();
}

} // namespace qv
