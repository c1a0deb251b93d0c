/*
 * Reads, checks and writes the access password kept in the INI store. Every stored value goes
 * through StoredFormOf, and StoredPassword reverses it with TCrypt::Desencripta.
 */
#include "app/passwordstore.h"

#include "app/crypt.h"
#include "platform/appfolder.h"
#include "platform/inifile.h"
#include "platform/text.h"

#include <algorithm>

namespace qv {

QString StorePath() {
    return AppFile(QStringLiteral("unins000.dll"));
}

QString StoredPassword(const TIniFile& store) {
    return TCrypt::Desencripta(store.ReadString(QString::fromLatin1(kStoreSection),
                                                QString::fromLatin1(kStoreKey), QString()));
}

bool IsStoredPassword(const QString& stored, const QString& typed) {
    // Example: a typed " abc " upper-cases and trims to "ABC", which matches a stored " ABC".
    return Trim(stored) == Trim(UpperCaseAZ(typed));
}

void SetStoredPassword(TIniFile& store, const QString& password) {
    store.WriteString(QString::fromLatin1(kStoreSection), QString::fromLatin1(kStoreKey),
                      StoredFormOf(password));
}

QString StoredFormOf(const QString& password) {
    return TCrypt::Encripta(UpperCaseAZ(Trim(password)));
}

// Trimming comes first, so blanks around a 255-character password still pass; any code above
// U+00FF, such as U+0100, fails.
bool IsStorablePassword(const QString& password) {
    const QString p = Trim(password);
    return p.size() <= 255 &&
           std::all_of(p.cbegin(), p.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

} // namespace qv
