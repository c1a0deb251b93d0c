/*
 * Moves the shared record buffer between memory and the archive opened by Session, turning the
 * user's record numbers, counted from 1, into file positions counted from 0.
 */
#include "archive/archive.h"

#include "platform/appfolder.h"

namespace qv {

QString AccessFailureMessage() {
    return QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
        "programma.");
}

QString ArchivePath() {
    return AppFile(QStringLiteral("Database.pro"));
}

qint64 ArchiveFile::ReadAt(qint64 k) {
    // Record 1 sits at position 0.
    m_file.Seek(k - 1);
    m_file.Read(m_record.Bytes());
    return m_file.Position();
}

qint64 ArchiveFile::WriteAt(qint64 k) {
    m_file.Seek(k - 1);
    m_file.Write(m_record.Bytes());
    return m_file.Position();
}

qint64 ArchiveFile::WriteAtEnd() {
    // With 4 whole records the buffer is written at position 4 and becomes record 5.
    const qint64 n = m_file.RecordCount();
    m_file.Seek(n);
    m_file.Write(m_record.Bytes());
    return n + 1;
}

bool ArchiveFile::ReadNext() {
    // At the end nothing is read, and the buffer keeps what it last held.
    if (m_file.Eof())
        return false;
    m_file.Read(m_record.Bytes());
    return true;
}

} // namespace qv
