#include "platform/savefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

SaveHook& Hook() {
    static SaveHook hook;
    return hook;
}

int AskHook(SaveStep step, const QString& path) {
    return Hook() ? Hook()(step, path) : 0;
}

QString SystemReason(int error) {
    return qt_error_string(error);
}

// Why something that is there is no file to read or to replace; a folder in words the
// messages have always used.
enum class Use { Read, Replace };
QString NotAFile(const struct stat& st, Use use) {
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("Not a regular file");
    return use == Use::Read ? QStringLiteral("File to open is a directory")
                            : QStringLiteral("Filename refers to a directory");
}

bool WriteAll(int fd, const char* data, qint64 size, int& error) {
    for (qint64 done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        done += n;
    }
    return true;
}

// Appends everything from the file's start to its end; false, with the error, when a read
// fails.
bool ReadAll(int fd, QByteArray& bytes, qint64 sizeHint, int& error) {
    bytes.reserve(static_cast<qsizetype>(sizeHint));
    char chunk[1 << 16];
    for (qint64 at = 0;;) {
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        bytes.append(chunk, n);
        at += n;
    }
}

// The file a path stands for: a symlink's final target, also when that does not exist yet.
QString Resolved(const QString& path) {
    QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    QString target = path;
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

} // namespace

void SetSaveHook(SaveHook hook) {
    Hook() = std::move(hook);
}

ReadOutcome ReadRegularFile(const QString& path, QByteArray& bytes, QString& reason) {
    bytes.clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) // also a folder that is a file holds nothing
            return ReadOutcome::Missing;
        reason = SystemReason(error);
        return ReadOutcome::OpenFailed;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = NotAFile(st, Use::Read);
        return ReadOutcome::OpenFailed;
    }
    // Not blocking, in case a pipe took the file's place since: it is then refused below.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        reason = SystemReason(error);
        return error == ENOENT || error == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::OpenFailed;
    }
    ReadOutcome outcome = ReadOutcome::Read;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = S_ISREG(st.st_mode) ? SystemReason(errno) : NotAFile(st, Use::Read);
        outcome = ReadOutcome::OpenFailed;
    } else {
        int error = 0;
        if (!ReadAll(fd, bytes, st.st_size, error)) {
            reason = SystemReason(error);
            bytes.clear();
            outcome = ReadOutcome::ReadFailed;
        }
    }
    ::close(fd);
    return outcome;
}

SaveFile::SaveFile(const QString& path) : m_path(path) {}

SaveFile::~SaveFile() {
    if (m_mode != Mode::Closed)
        Abandon();
}

bool SaveFile::Fail(int error) {
    return Fail(SystemReason(error));
}

bool SaveFile::Fail(const QString& reason) {
    if (!m_failed)
        m_reason = reason;
    m_failed = true;
    return false;
}

bool SaveFile::open(OpenMode mode) {
    if (m_mode != Mode::Closed || !(mode & WriteOnly) || (mode & ReadOnly))
        return false;
    m_failed = false;
    m_reason.clear();
    m_written = 0;
    m_touched = false;
    m_target = Resolved(m_path);
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(m_target).constData(), &st) == 0;
    if (!exists && errno != ENOENT)
        return Fail(errno);
    if (exists && !S_ISREG(st.st_mode))
        return Fail(NotAFile(st, Use::Replace));
    // Renaming a new file over one with other hard links would part it from them.
    const bool opened =
        exists && st.st_nlink > 1 ? OpenInPlace() : OpenBeside(exists, st.st_mode & 07777);
    return opened && QIODevice::open(mode | Unbuffered);
}

bool SaveFile::OpenBeside(bool exists, unsigned mode) {
    m_beside = m_target + QLatin1String(kSaveSuffix);
    const QByteArray name = QFile::encodeName(m_beside);
    int error = AskHook(SaveStep::CreateBeside, m_path);
    // What an interrupted save left under this name is the program's own, and goes.
    if (error == 0 && ::unlink(name.constData()) != 0 && errno != ENOENT)
        error = errno;
    if (error == 0) {
        m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      exists ? 0600 : 0666);
        if (m_fd < 0)
            error = errno;
    }
    if (error == EACCES || error == EPERM) {
        // The folder takes no new file: an existing one can still be rewritten where it is.
        if (exists)
            return OpenInPlace();
    }
    if (error != 0)
        return Fail(error);
    // The new file gets the old one's permissions; a new one those of any new file.
    if (exists)
        ::fchmod(m_fd, mode);
    m_mode = Mode::Beside;
    return true;
}

bool SaveFile::OpenInPlace() {
    const QByteArray name = QFile::encodeName(m_target);
    int error = AskHook(SaveStep::OpenInPlace, m_path);
    if (error == 0) {
        m_fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0)
            error = errno;
    }
    if (error != 0)
        return Fail(error);
    m_mode = Mode::InPlace;
    struct stat st {};
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const QString reason =
            S_ISREG(st.st_mode) ? SystemReason(errno) : NotAFile(st, Use::Replace);
        Abandon();
        return Fail(reason);
    }
    ::fcntl(m_fd, F_SETFL, 0); // writes may wait, as on any file
    // Kept to be put back should a write fail half way.
    int readError = 0;
    if (!ReadAll(m_fd, m_old, st.st_size, readError)) {
        Abandon();
        return Fail(readError);
    }
    return true;
}

qint64 SaveFile::readData(char*, qint64) {
    return -1;
}

qint64 SaveFile::writeData(const char* data, qint64 size) {
    if (m_mode == Mode::Closed || m_failed)
        return -1;
    int error = 0;
    m_touched = true;
    if (!WriteAll(m_fd, data, size, error)) {
        Fail(error);
        return -1;
    }
    m_written += size;
    return size;
}

bool SaveFile::commit() {
    if (m_mode == Mode::Closed)
        return Fail(m_reason.isEmpty() ? SystemReason(EBADF) : m_reason);
    if (!m_failed && m_mode == Mode::InPlace) {
        m_touched = true; // even an empty content cuts the old one
        if (::ftruncate(m_fd, m_written) != 0)
            Fail(errno);
    }
    if (!m_failed && ::fsync(m_fd) != 0)
        Fail(errno);
    if (!m_failed && m_mode == Mode::Beside) {
        const int hook = AskHook(SaveStep::Rename, m_path);
        if (hook == kSaveCrash) {
            // Stopped dead: the new file stays as a killed program leaves it.
            ::close(m_fd);
            m_fd = -1;
            m_mode = Mode::Closed;
            QIODevice::close();
            return Fail(QStringLiteral("Interrupted"));
        }
        if (hook != 0)
            Fail(hook);
    }
    if (!m_failed) {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR)
            Fail(errno);
    }
    if (!m_failed && m_mode == Mode::Beside &&
        ::rename(QFile::encodeName(m_beside).constData(),
                 QFile::encodeName(m_target).constData()) != 0)
        Fail(errno);
    if (m_failed) {
        Abandon();
        return false;
    }
    if (m_mode == Mode::Beside) {
        // The rename itself reaches the disk with the folder.
        const QString folder = QFileInfo(m_target).absolutePath();
        const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    m_mode = Mode::Closed;
    m_old.clear();
    QIODevice::close();
    return true;
}

void SaveFile::Abandon() {
    if (m_mode == Mode::Beside) {
        if (m_fd >= 0)
            ::close(m_fd);
        ::unlink(QFile::encodeName(m_beside).constData());
    } else if (m_mode == Mode::InPlace) {
        if (m_fd < 0)
            m_fd = ::open(QFile::encodeName(m_target).constData(), O_WRONLY | O_CLOEXEC);
        if (m_fd >= 0) {
            // The old content goes back over whatever was written: it fitted before. Nothing
            // more can be done should that fail too.
            int error = 0;
            const bool restored =
                !m_touched || (::lseek(m_fd, 0, SEEK_SET) == 0 &&
                               WriteAll(m_fd, m_old.constData(), m_old.size(), error) &&
                               ::ftruncate(m_fd, m_old.size()) == 0 && ::fsync(m_fd) == 0);
            Q_UNUSED(restored);
            ::close(m_fd);
        }
    }
    m_fd = -1;
    m_mode = Mode::Closed;
    m_old.clear();
    if (isOpen())
        QIODevice::close();
}

} // namespace qv
