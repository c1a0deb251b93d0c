#include "platform/gui/picturefile.h"

#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

QImage LoadPicture(const QString& path) {
    // Non-blocking, so a pipe is turned away by its type rather than waited on for a writer.
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(),
                    O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return QImage();
    // Closed here, after the file and the reader that use it, however the reading ends.
    const struct Held {
        int fd;
        ~Held() { ::close(fd); }
    } held{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return QImage();
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return QImage();
    // The reader looks at the header first and reads the pixels only of a picture within its
    // allocation limit, so a huge file, or one claiming a huge picture, costs next to nothing.
    QImageReader reader(&file);
    return reader.read();
}

} // namespace qv
