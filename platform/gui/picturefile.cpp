#include "platform/gui/picturefile.h"

#include "platform/savefile.h"

namespace qv {

QImage LoadPicture(const QString& path) {
    QByteArray bytes;
    QString reason;
    if (ReadRegularFile(path, bytes, reason) != ReadOutcome::Read)
        return QImage();
    return QImage::fromData(bytes);
}

} // namespace qv
