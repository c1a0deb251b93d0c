#include "app/passwordstore.h"

#include "app/crypt.h"
#include "platform/appfolder.h"
#include "platform/text.h"

#include <algorithm>

namespace qv {

QString StorePath() {
    return AppFile(QStringLiteral("unins000.dll"));
}

QString StoredFormOf(const QString& password) {
    return TCrypt::Encripta(UpperCaseAZ(Trim(password)));
}

bool IsStorablePassword(const QString& password) {
    const QString p = Trim(password);
    return p.size() <= 255 &&
           std::all_of(p.cbegin(), p.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

} // namespace qv
