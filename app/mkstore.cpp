// Build-time tool: lays the default password store into a new program folder.
// An existing store is the user's and is never replaced.
#include "app/passwordstore.h"
#include "platform/errors.h"
#include "platform/inifile.h"

#include <QFileInfo>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkstore <path of the password store>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        if (info.isDir()) {
            std::fprintf(stderr, "mkstore: \"%s\" is a folder, not a password store\n", argv[1]);
            return 1;
        }
        return 0;
    }
    try {
        qv::TIniFile store(path);
        store.WriteString(QString::fromLatin1(qv::kStoreSection),
                          QString::fromLatin1(qv::kStoreKey),
                          qv::StoredFormOf(QStringLiteral("ventagliorosso")));
        store.UpdateFile();
    } catch (const qv::Error& e) {
        std::fprintf(stderr, "mkstore: %s\n", e.what());
        return 1;
    }
    return 0;
}
