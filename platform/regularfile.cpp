/*
 * Checks a path's file type before any byte is read or written, so only regular files get through.
 * LookAt classifies the path with stat. OpenRegularFile repeats that check with fstat on the
 * opened descriptor, since something else may have taken the path's place in between, and only
 * then passes the descriptor to the QFile. ReadRegularFile builds on OpenRegularFile and returns
 * either the whole content or empty bytes with a reason.
 */
#include "platform/regularfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// Why something that is there is no file to read or to replace.
QString NotAFile(const struct stat& st, FileUse use) {
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("Not a regular file");
    return use == FileUse::Read ? QStringLiteral("File to open is a directory")
                                : QStringLiteral("Filename refers to a directory");
}

ReadOutcome Failed(int error, QString& reason) {
    reason = qt_error_string(error);
    // A path through a file (ENOTDIR) counts as nothing there, the same as a missing file or a
    // dangling link.
    return error == ENOENT || error == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::OpenFailed;
}

} // namespace

ReadOutcome LookAt(const QString& path, FileUse use, QString& reason) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return Failed(errno, reason);
    if (S_ISREG(st.st_mode))
        return ReadOutcome::Read;
    reason = NotAFile(st, use);
    return ReadOutcome::OpenFailed;
}

ReadOutcome OpenRegularFile(const QString& path, FileUse use, QFile& file, QString& reason) {
    // A Missing result still goes on to the open: if the file has appeared since, it is opened;
    // otherwise ENOENT maps back to Missing.
    if (LookAt(path, use, reason) == ReadOutcome::OpenFailed)
        return ReadOutcome::OpenFailed;
    // Not blocking, in case a pipe took the file's place since it was looked at.
    const int flags = use == FileUse::Read ? O_RDONLY : O_RDWR;
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failed(errno, reason);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = S_ISREG(st.st_mode) ? qt_error_string(errno) : NotAFile(st, use);
        ::close(fd);
        return ReadOutcome::OpenFailed;
    }
    ::fcntl(fd, F_SETFL, 0); // reads and writes may wait, as on any file
    // AutoCloseHandle gives the descriptor to file, which closes it; Replace is unbuffered, so
    // each write reaches the descriptor at once.
    file.open(fd,
              use == FileUse::Read ? QIODevice::ReadOnly
                                   : QIODevice::ReadWrite | QIODevice::Unbuffered,
              QFileDevice::AutoCloseHandle);
    return ReadOutcome::Read;
}

ReadOutcome ReadRegularFile(const QString& path, QByteArray& bytes, QString& reason) {
    bytes.clear();
    QFile file;
    if (const ReadOutcome opened = OpenRegularFile(path, FileUse::Read, file, reason);
        opened != ReadOutcome::Read)
        return opened;
    bytes = file.readAll();
    if (file.error() == QFileDevice::NoError)
        return ReadOutcome::Read;
    reason = file.errorString();
    // Partial content is dropped, so a caller never gets half a file.
    bytes.clear();
    return ReadOutcome::ReadFailed;
}

} // namespace qv
