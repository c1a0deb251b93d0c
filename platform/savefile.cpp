#include "platform/savefile.h"

#include <QSaveFile>

#include <cerrno>

namespace qv {

namespace {

// Qt's reasons do not all start with a capital; they follow a full stop in the messages.
QString Capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

SaveFile::SaveFile(const QString& path) : m_path(path) {}

SaveFile::~SaveFile() {
    if (m_file)
        m_file->cancelWriting();
}

bool SaveFile::open(OpenMode mode) {
    m_file = std::make_unique<QSaveFile>(m_path);
    // In a folder that takes no new file, an existing file can still be rewritten in place.
    m_file->setDirectWriteFallback(true);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_reason = Capitalised(m_file->errorString());
        m_file.reset();
        return false;
    }
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void SaveFile::Fail(const QString& reason) {
    if (!m_failed)
        m_reason = reason;
    m_failed = true;
}

qint64 SaveFile::readData(char*, qint64) {
    return -1;
}

qint64 SaveFile::writeData(const char* data, qint64 size) {
    if (!m_file || m_failed)
        return -1;
    if (m_file->write(data, size) != size) {
        Fail(Capitalised(m_file->errorString()));
        return -1;
    }
    return size;
}

bool SaveFile::commit() {
    if (!m_file)
        return false;
    // A small file still waits in the device's buffer here, and the rename does not report a
    // flush that fails (a full disk): flushed and checked first, or the old file would be
    // replaced by a cut one.
    if (!m_failed && !m_file->flush()) {
        const int error = errno;
        Fail(Capitalised(error != 0 ? qt_error_string(error) : m_file->errorString()));
    }
    if (!m_failed && !m_file->commit())
        Fail(Capitalised(m_file->errorString()));
    if (m_failed)
        m_file->cancelWriting();
    m_file.reset();
    QIODevice::close();
    return !m_failed;
}

} // namespace qv
