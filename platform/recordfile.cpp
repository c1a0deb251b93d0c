#include "platform/recordfile.h"

#include "platform/errors.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// Small enough to stay in the processor's cache while its records are copied out of it.
constexpr qint64 kReadAhead = 128 * 1024;

// Runtime-library style numbers for the failures that have no errno of their own.
constexpr int kAccessDenied = 5;
constexpr int kReadBeyondEnd = 100;
constexpr int kDiskWrite = 101;
constexpr int kFileNotOpen = 103;

[[noreturn]] void Fail(int code, const QString& what) {
    throw InOutError(QStringLiteral("I/O error %1: %2").arg(code).arg(what));
}

[[noreturn]] void FailErrno(int e = errno) {
    Fail(e, QString::fromLocal8Bit(std::strerror(e)));
}

[[noreturn]] void FailNotAFile(mode_t mode) {
    // A folder fails the way opening one for writing does.
    if (S_ISDIR(mode))
        FailErrno(EISDIR);
    Fail(kAccessDenied, QStringLiteral("File access denied (not a regular file)"));
}

} // namespace

RecordFile::RecordFile(int recordSize) : m_recordSize(recordSize > 0 ? recordSize : 1) {}

RecordFile::~RecordFile() {
    Release();
}

void RecordFile::Release() noexcept {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_pos = 0;
    m_size = 0;
    m_cacheLen = 0;
}

void RecordFile::Open(const QString& path) {
    Release();
    const QByteArray name = QFile::encodeName(path);
    // A device or a pipe would take the records and keep none of them: it is refused before it
    // is opened, and once more on the open handle, should one have taken the file's place
    // since. Non-blocking, so that no device can hold the open up (a regular file ignores it).
    struct stat st;
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        FailNotAFile(st.st_mode);
    constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // If the file appears between the two attempts, opening it is what was wanted; a few
    // rounds only, so a dangling link (missing to open, present to create) cannot loop.
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd;
        do
            fd = ::open(name.constData(), kFlags);
        while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == ENOENT) {
            // O_EXCL: never truncate a file that someone else just made.
            do
                fd = ::open(name.constData(), kFlags | O_CREAT | O_EXCL, 0666);
            while (fd < 0 && errno == EINTR);
            if (fd < 0 && errno == EEXIST)
                continue;
        }
        if (fd < 0)
            FailErrno();
        m_fd = fd;
        try {
            if (::fstat(m_fd, &st) != 0)
                FailErrno();
            if (!S_ISREG(st.st_mode))
                FailNotAFile(st.st_mode);
            m_size = st.st_size;
        } catch (...) {
            Release();
            throw;
        }
        return;
    }
    FailErrno();
}

void RecordFile::Close() {
    RequireOpen();
    const int fd = m_fd;
    m_fd = -1;
    Release();
    // The descriptor is gone whatever close reports; a failure is still worth raising,
    // since it can mean a write did not reach the disk.
    if (::close(fd) != 0 && errno != EINTR)
        FailErrno();
}

void RecordFile::RequireOpen() const {
    if (m_fd < 0)
        Fail(kFileNotOpen, QStringLiteral("File not open"));
}

qint64 RecordFile::RecordCount() {
    RequireOpen();
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        FailErrno();
    m_size = st.st_size;
    return m_size / m_recordSize;
}

void RecordFile::Seek(qint64 k) {
    RequireOpen();
    if (k < 0 || k > RecordCount())
        Fail(kReadBeyondEnd, QStringLiteral("Seek beyond end of file"));
    m_pos = k;
}

void RecordFile::Fill(qint64 offset) {
    const qint64 chunk = (kReadAhead + m_recordSize - 1) / m_recordSize * m_recordSize;
    m_cache.resize(static_cast<size_t>(chunk));
    m_cacheLen = 0;
    m_cacheStart = offset;
    while (m_cacheLen < chunk) {
        const ssize_t n =
            ::pread(m_fd, m_cache.data() + m_cacheLen, static_cast<size_t>(chunk - m_cacheLen),
                    static_cast<off_t>(offset + m_cacheLen));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_cacheLen = 0;
            FailErrno();
        }
        if (n == 0)
            break;
        m_cacheLen += n;
    }
}

void RecordFile::Read(char* buffer) {
    RequireOpen();
    const qint64 offset = m_pos * m_recordSize;
    if (offset < m_cacheStart || offset + m_recordSize > m_cacheStart + m_cacheLen)
        Fill(offset);
    if (offset + m_recordSize > m_cacheStart + m_cacheLen)
        Fail(kReadBeyondEnd, QStringLiteral("Read beyond end of file"));
    std::memcpy(buffer, m_cache.data() + (offset - m_cacheStart),
                static_cast<size_t>(m_recordSize));
    ++m_pos;
}

void RecordFile::Write(const char* buffer) {
    RequireOpen();
    const qint64 offset = m_pos * m_recordSize;
    // What was read ahead may now be stale.
    m_cacheLen = 0;
    qint64 done = 0;
    while (done < m_recordSize) {
        const ssize_t n = ::pwrite(m_fd, buffer + done, static_cast<size_t>(m_recordSize - done),
                                   static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            FailErrno();
        }
        if (n == 0)
            Fail(kDiskWrite, QStringLiteral("Disk write error"));
        done += n;
    }
    ++m_pos;
    if (offset + m_recordSize > m_size)
        m_size = offset + m_recordSize;
}

qint64 RecordFile::Position() const {
    RequireOpen();
    return m_pos;
}

bool RecordFile::Eof() const {
    RequireOpen();
    return m_pos >= m_size / m_recordSize;
}

} // namespace qv
