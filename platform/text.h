#pragma once
// Text helpers shared by the whole program.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace qv {

namespace detail {
inline unsigned CodeUnit(QChar c) {
    return c.unicode();
}
inline unsigned CodeUnit(char c) {
    return static_cast<unsigned char>(c);
}
} // namespace detail

// Removes every character up to U+0020 (blanks and control characters) at both ends.
QString Trim(const QString& s);
// The same without a copy, for readers that go through many records: a view of s, or of
// 8-bit text, whose bytes up to 0x20 are the characters up to U+0020 in the code page.
template <class View> View TrimmedView(View s) {
    const auto blank = [&s](qsizetype i) { return detail::CodeUnit(s[i]) <= 0x20u; };
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && blank(b))
        ++b;
    while (e > b && blank(e - 1))
        --e;
    return s.sliced(b, e - b);
}

// A value that is one line in its file: CR LF, and each CR, LF, VT, FF, NEL, line separator
// and paragraph separator, becomes one blank.
QString OneLine(const QString& s);
// Unicode NFC: accents typed or pasted as separate combining marks joined to their letters,
// as the 8-bit code page has them.
QString Composed(const QString& s);
// Characters as a person counts them: a surrogate pair is one.
qsizetype CharCount(QStringView s);
// The first n characters, never half of a surrogate pair.
QString LeftChars(const QString& s, qsizetype n);

// a-z to A-Z (and back) in place, for readers that fold many texts into one string.
void UpperAZ(QString& s);
void LowerAZ(QString& s);
// One character: the lists compare texts folded this way without folded copies.
constexpr char16_t UpperAZ(char16_t c) {
    return static_cast<char16_t>(c - (char16_t(c - u'a') < 26 ? 0x20 : 0));
}

// Folds only the letters a-z / A-Z; every other character keeps its case.
QString UpperCaseAZ(const QString& s);
QString LowerCaseAZ(const QString& s);

} // namespace qv
