/*
 * Tests the text helpers used across the program: trimming of strings and byte views, case changes
 * limited to ASCII letters, flattening line breaks, joining combining accents, and counting and
 * cutting by visible characters. Most tests run a table of input and expected output, and print
 * the input when a case fails.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

using namespace qv;

// Trim and TrimmedView run on the same cases, so the owning form and the view form must agree.
// Only ends up to U+0020 are removed, so the last case keeps U+007F.
TEST(Text, TrimRemovesBlanksAndControlsOnlyAtTheEnds) {
    struct Case {
        QString in, out;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"\t\r\n a b \x01\x1f", "a b"},
        {QString(QChar(0xA0)) + "x", QString(QChar(0xA0)) + "x"}, // no-break space is kept
        {" \x7f ", "\x7f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.in), c.out) << c.in.toStdString();
        EXPECT_EQ(TrimmedView(QStringView(c.in)), c.out) << c.in.toStdString();
    }
}

TEST(Text, TrimmedBytesStopAtTheSameCodesAsTheText) {
    // In the code page only the bytes up to 0x20 are characters up to U+0020: 0x81 and 0xA0
    // stay, as their characters do.
    const struct {
        QByteArray in, out;
    } cases[] = {
        {"", ""},
        {" \t\r\n ", ""},
        {"\x01 Citt\xE0 \x1f", "Citt\xE0"},
        {"\xA0x\x81", "\xA0x\x81"},
        {"\x7F", "\x7F"},
    };
    // The trimmed view must match the expected bytes exactly, high bytes included.
    for (const auto& c : cases)
        EXPECT_EQ(TrimmedView(QByteArrayView(c.in)), QByteArrayView(c.out)) << c.in.toStdString();
}

// The CaseAZ forms return copies and the AZ forms change the string in place; all of them map only
// a–z and A–Z.
TEST(Text, CaseFoldingTouchesOnlyAsciiLetters) {
    EXPECT_EQ(UpperCaseAZ(QStringLiteral("ventagliorosso àè ß 1z")),
              QStringLiteral("VENTAGLIOROSSO àè ß 1Z"));
    EXPECT_EQ(LowerCaseAZ(QStringLiteral("ÀÈ ABC xyz")), QStringLiteral("ÀÈ abc xyz"));
    // The letters' neighbours in the code table stay as they are.
    EXPECT_EQ(UpperCaseAZ(QStringLiteral("`az{@AZ[")), QStringLiteral("`AZ{@AZ["));
    EXPECT_EQ(LowerCaseAZ(QStringLiteral("`az{@AZ[")), QStringLiteral("`az{@az["));
    QString inPlace = QStringLiteral("Perché NO");
    LowerAZ(inPlace);
    EXPECT_EQ(inPlace, QStringLiteral("perché no"));
    UpperAZ(inPlace);
    // The é stays lower case because only ASCII letters are raised.
    EXPECT_EQ(inPlace, QStringLiteral("PERCHé NO"));
}

// CR LF makes one break, so "uno\n\r\ndue\n" becomes LF, CR LF and LF: two blanks in the middle
// and one at the end.
TEST(Text, OneLineTurnsEveryLineBreakIntoOneBlank) {
    const struct {
        QString in, out;
    } cases[] = {
        {"", ""},
        {"una riga", "una riga"},
        {"uno\ndue", "uno due"},
        {"uno\r\ndue", "uno due"},
        {"uno\rdue", "uno due"},
        {"uno\n\r\ndue\n", "uno  due "},
        {"a\vb\fc", "a b c"},
        {QStringLiteral("a\u0085b\u2028c\u2029d"), "a b c d"},
        {"col\tonna", "col\tonna"}, // a tab splits no line
    };
    for (const auto& c : cases)
        EXPECT_EQ(OneLine(c.in), c.out) << c.in.toStdString();
}

// Composed joins a letter and the combining accent after it; text with nothing to join, including
// a character outside the BMP, passes through unchanged.
TEST(Text, ComposedJoinsSeparateAccentsToTheirLetters) {
    const struct {
        QString in, out;
    } cases[] = {
        {"Citta" + QString(QChar(0x300)), QStringLiteral("Città")},
        {"E" + QString(QChar(0x301)) + " n" + QString(QChar(0x303)), QStringLiteral("É ñ")},
        {QStringLiteral("già composto"), QStringLiteral("già composto")},
        {QStringLiteral("☃ 😀"), QStringLiteral("☃ 😀")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Composed(c.in), c.out) << c.in.toStdString();
}

// A surrogate pair counts as one character, so 50 emoji count 50 though they take 100 UTF-16
// units. A cut never splits a pair, and a cut at or past the count returns the whole text. A lone
// half of a pair counts and cuts as one character.
TEST(Text, CharactersCountAndCutAsAPersonSeesThem) {
    const QString emoji = QStringLiteral("😀");
    const struct {
        QString text;
        qsizetype count;
        qsizetype cut;
        QString left;
    } cases[] = {
        {"", 0, 3, ""},
        {"abc", 3, 2, "ab"},
        {emoji.repeated(50), 50, 50, emoji.repeated(50)},
        {emoji.repeated(50), 50, 25, emoji.repeated(25)},
        {"a" + emoji + "b", 3, 2, "a" + emoji},
        {"a" + emoji + "b", 3, 1, "a"},
        {"ab", 2, 0, ""},
        {QString(QChar(0xD83D)) + "x", 2, 1, QString(QChar(0xD83D))}, // half a pair alone
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharCount(c.text), c.count) << c.text.toStdString();
        EXPECT_EQ(LeftChars(c.text, c.cut), c.left) << c.text.toStdString() << " " << c.cut;
    }
}
