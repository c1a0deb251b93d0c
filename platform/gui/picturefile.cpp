#include "platform/gui/picturefile.h"

#include "platform/regularfile.h"

#include <QFile>
#include <QImageReader>

namespace qv {

QImage LoadPicture(const QString& path) {
    QFile file;
    if (QString reason; OpenRegularFile(path, FileUse::Read, file, reason) != ReadOutcome::Read)
        return QImage();
    // The reader looks at the header first and reads the pixels only of a picture within its
    // allocation limit, so a huge file, or one claiming a huge picture, costs next to nothing.
    QImageReader reader(&file);
    return reader.read();
}

} // namespace qv
