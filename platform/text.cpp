#include "platform/text.h"

namespace qv {

QString Trim(const QString& s) {
    const QStringView trimmed = TrimmedView(QStringView(s));
    return trimmed.size() == s.size() ? s : trimmed.toString();
}

void UpperAZ(QString& s) {
    for (QChar& c : s)
        c = QChar(UpperAZ(c.unicode()));
}

void LowerAZ(QString& s) {
    for (QChar& c : s)
        if (char16_t(c.unicode() - u'A') < 26)
            c = QChar(c.unicode() + 0x20);
}

QString UpperCaseAZ(const QString& s) {
    QString r = s;
    UpperAZ(r);
    return r;
}

QString LowerCaseAZ(const QString& s) {
    QString r = s;
    LowerAZ(r);
    return r;
}

QString LeftStr(const QString& s, int n) {
    return n <= 0 ? QString() : s.left(n);
}

} // namespace qv
