#pragma once
// The files the program keeps are regular files; whatever else takes the place of one (a
// folder, a pipe, a device) is turned away at once, by its type, before anything is read from
// it or written to it: a pipe would wait for a writer for ever, a device would take or give
// bytes that are no file's.
#include <QByteArray>
#include <QString>

class QFile;

namespace qv {

enum class ReadOutcome { Read, Missing, OpenFailed, ReadFailed };
// What a file is opened for; a folder in its place is refused in words each has always used.
enum class FileUse { Read, Replace };

// What stands at path: nothing (Missing; also a dangling link, or a path through a file), a
// regular file (Read), or something else or a place that cannot be looked at (OpenFailed), the
// reason as the system words it.
ReadOutcome LookAt(const QString& path, FileUse use, QString& reason);
// Opens the regular file at path into file: to read it, or to rewrite it where it stands.
ReadOutcome OpenRegularFile(const QString& path, FileUse use, QFile& file, QString& reason);
// Reads the whole regular file at path into bytes.
ReadOutcome ReadRegularFile(const QString& path, QByteArray& bytes, QString& reason);

} // namespace qv
