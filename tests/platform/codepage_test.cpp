#include "platform/codepage.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace qv;

TEST(CodePage, EveryByteDecodesAndEncodesBack) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = FromCodePage(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToCodePage(text), all);
}

TEST(CodePage, KnownCharacters) {
    struct Case {
        unsigned char byte;
        char16_t ch;
    } cases[] = {
        {0x41, u'A'},
        {0x80, 0x20AC},
        {0x8A, 0x0160},
        {0x99, 0x2122},
        {0x9F, 0x0178},
        {0xA0, 0x00A0},
        {0xE0, u'à'},
        {0xEC, u'ì'},
        {0xFF, u'ÿ'},
        // undefined in Windows-1252: the control character of the same code
        {0x81, 0x0081},
        {0x8D, 0x008D},
        {0x8F, 0x008F},
        {0x90, 0x0090},
        {0x9D, 0x009D},
    };
    for (const auto& c : cases) {
        const char b = static_cast<char>(c.byte);
        EXPECT_EQ(FromCodePage(&b, 1), QString(QChar(c.ch))) << int(c.byte);
        EXPECT_EQ(ToCodePage(QString(QChar(c.ch))), QByteArray(1, b)) << int(c.byte);
    }
}

// Cross-checks the 0x80-0x9F table against the system's converter where it has one.
TEST(CodePage, AgreesWithSystemConverterOnDefinedBytes) {
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        GTEST_SKIP() << "no windows-1252 converter on this system";
    for (int b = 0x80; b < 0xA0; ++b) {
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            continue;
        const QByteArray byte(1, static_cast<char>(b));
        EXPECT_EQ(FromCodePage(byte), decoder.decode(byte)) << b;
    }
}

TEST(CodePage, CharactersOutsideBecomeOneQuestionMarkEach) {
    struct Case {
        QString in;
        QByteArray out;
    } cases[] = {
        {QStringLiteral("Città €5"), QByteArray("Citt\xE0 \x80"
                                                "5")},
        {QStringLiteral("Ā漢x"), QByteArray("??x")},
        {QString(QChar(0x0080)), QByteArray("?")},        // a C1 control that 1252 lacks
        {QStringLiteral("a😀b"), QByteArray("a?b")},       // a surrogate pair is one character
        {QString(QChar(0xD800)) + "z", QByteArray("?z")}, // a lone surrogate
        {QString(), QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToCodePage(c.in), c.out) << c.in.toStdString();
}

TEST(CodePage, SeparateAccentsLandOnTheirLettersFirst) {
    const auto mark = [](char16_t c) { return QString(QChar(c)); };
    struct Case {
        QString in;
        QByteArray out;
    } cases[] = {
        {"Citta" + mark(0x300), "Citt\xE0"},
        {"perche" + mark(0x301) + " E" + mark(0x300), "perch\xE9 \xC8"},
        {"n" + mark(0x303) + "u" + mark(0x308), "\xF1\xFC"},
        // Composed, but not in the code page: one character, so one "?".
        {"a" + mark(0x328), "?"},
        // A mark with nothing to join stays a character the code page lacks.
        {mark(0x300) + "a", "?a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToCodePage(c.in), c.out) << c.in.toStdString();
}

// Long texts are decoded several bytes at a time: each byte, at each place of the first
// words and at the end of texts of every length, among plain or accented letters, decodes as
// it does alone.
TEST(CodePage, EveryByteDecodesAloneOrAmongOthers) {
    for (const char filler : {'x', '\xE8'}) {
        const QString fill = FromCodePage(&filler, 1);
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            for (int at = 0; at < 20; ++at) {
                QByteArray bytes(21, filler);
                bytes[at] = byte;
                QString expected = fill.repeated(21);
                expected[at] = FromCodePage(&byte, 1).at(0);
                ASSERT_EQ(FromCodePage(bytes), expected) << "byte " << b << " at " << at;
                ASSERT_EQ(FromCodePage(bytes.left(at + 1)), expected.left(at + 1))
                    << "byte " << b << " ending " << at + 1 << " bytes";
            }
        }
    }
}
