#pragma once
// Shared bits of the fuzz targets: a scratch file of this process and a loud failure.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace qvfuzz {

inline QString ScratchPath(const char* name) {
    return QDir::tempPath() + QStringLiteral("/qvfuzz-%1-%2")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(QString::fromLatin1(name));
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(bytes);
}

inline QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace qvfuzz
