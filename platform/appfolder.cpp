/*
 * Gives the folder that program files are taken from, normally the executable's folder, unless
 * SetAppFolder has set another one.
 */
#include "platform/appfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace qv {

namespace {
QString& Override() {
    static QString folder;
    return folder;
}
} // namespace

QString AppFolder() {
    QString f = Override().isEmpty() ? QCoreApplication::applicationDirPath() : Override();
    // A folder given without a trailing '/' gets one, so AppFile can simply append the name.
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

QString AppFile(const QString& name) {
    return AppFolder() + name;
}

void SetAppFolder(const QString& folder) {
    Override() = folder;
}

} // namespace qv
