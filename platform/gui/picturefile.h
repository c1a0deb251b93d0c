#pragma once
// Pictures read from files the person keeps or chooses (Logo.bmp, a picture to load).
#include <QImage>
#include <QString>

namespace qv {

// The picture in the file at path; a null image when it is missing, cannot be read, is not a
// regular file (a pipe is refused at once, not waited on), or holds no picture or one too large
// to hold in memory (Qt's image allocation limit). Only the header is read before that is known.
QImage LoadPicture(const QString& path);

} // namespace qv
