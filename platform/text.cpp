/*
 * Helpers for text held as QString: trimming, folding line breaks into blanks, NFC composition,
 * counting and cutting by characters where a surrogate pair counts as one, and case folding
 * limited to a-z and A-Z. Where nothing changes, Trim, OneLine and Composed return the input
 * string itself instead of building a new one.
 */
#include "platform/text.h"

#include <algorithm>

namespace qv {

QString Trim(const QString& s) {
    const QStringView trimmed = TrimmedView(QStringView(s));
    return trimmed.size() == s.size() ? s : trimmed.toString();
}

namespace {

bool IsLineBreak(char16_t c) {
    return c == u'\n' || c == u'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

} // namespace

// "a\r\nb\rc" becomes "a b c", while "\n\r" becomes two blanks, since only CR followed by LF is
// merged.
QString OneLine(const QString& s) {
    const auto first =
        std::find_if(s.cbegin(), s.cend(), [](QChar c) { return IsLineBreak(c.unicode()); });
    if (first == s.cend())
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (!IsLineBreak(c)) {
            out += QChar(c);
            continue;
        }
        out += QLatin1Char(' ');
        if (c == u'\r' && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n'))
            ++i; // CR LF is one break
    }
    return out;
}

QString Composed(const QString& s) {
    // Nothing below the combining marks at U+0300 changes under NFC: most text is spared the
    // normalisation.
    const bool plain =
        std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x300; });
    return plain ? s : s.normalized(QString::NormalizationForm_C);
}

// A lone surrogate counts as one character. For "a" followed by a surrogate pair, the size is 3,
// one pair is found, and the count is 2.
qsizetype CharCount(QStringView s) {
    qsizetype n = s.size();
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        if (s.at(i).isHighSurrogate() && s.at(i + 1).isLowSurrogate()) {
            --n;
            ++i;
        }
    return n;
}

// For "ab" followed by a pair and n = 3, i steps 1, 2, 4 and reaches the end, so s itself is
// returned; n = 2 stops at i = 2 and gives "ab".
QString LeftChars(const QString& s, qsizetype n) {
    if (n <= 0)
        return QString();
    qsizetype i = 0;
    for (qsizetype chars = 0; chars < n && i < s.size(); ++chars)
        i += s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate() ? 2 : 1;
    return i == s.size() ? s : s.left(i);
}

void UpperAZ(QString& s) {
    for (QChar& c : s)
        c = QChar(UpperAZ(c.unicode()));
}

void LowerAZ(QString& s) {
    // The difference is cast to char16_t, so characters below 'A' wrap to large values and only
    // 'A' to 'Z' fall under 26.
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

} // namespace qv
