#include "platform/text.h"

#include <gtest/gtest.h>

using namespace qv;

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
    for (const auto& c : cases)
        EXPECT_EQ(TrimmedView(QByteArrayView(c.in)), QByteArrayView(c.out)) << c.in.toStdString();
}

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
    EXPECT_EQ(inPlace, QStringLiteral("PERCHé NO"));
}

TEST(Text, LeftStr) {
    EXPECT_EQ(LeftStr("abcdef", 3), "abc");
    EXPECT_EQ(LeftStr("ab", 5), "ab");
    EXPECT_EQ(LeftStr("ab", 0), "");
    EXPECT_EQ(LeftStr("ab", -1), "");
}
