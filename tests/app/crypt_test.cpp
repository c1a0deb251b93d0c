/*
 * Checks TCrypt's reversible scrambling of text. Encripta turns each character into two upper-case
 * hex digits and Desencripta reads them back. The tests pin a hand-worked vector, round trips at
 * every length, lenient reading of digit case and of a stray last character, and the
 * qv::ConvertError raised when any pair is not hex.
 */
#include "app/crypt.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace {

// True for an empty string as well; used to prove the stored form holds nothing but 0-9 and A-F.
bool OnlyUpperHex(const QString& s) {
    for (QChar c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

} // namespace

TEST(Crypt, KnownVectorWorkedByHand) {
    // K=5D13: 'A'(41) ^ 5D = 1C; K = (1C+5D13)*7A49+3A5E = 2C8332C5 -> 32C5
    // K=32C5: 'b'(62) ^ 32 = 50; K = (50+32C5)*7A49+3A5E = 1866CD5B -> CD5B
    // K=CD5B: '~'(7E) ^ CD = B3
    EXPECT_EQ(TCrypt::Encripta("Ab~"), "1C50B3");
    EXPECT_EQ(TCrypt::Desencripta("1C50B3"), "Ab~");
    EXPECT_EQ(TCrypt::Encripta(""), "");
    EXPECT_EQ(TCrypt::Desencripta(""), "");
}

TEST(Crypt, RoundTripOverEveryByteAndEveryLength) {
    // Each length from 0 through 255 checks that the stored form has exactly two digits per
    // character and decodes back unchanged.
    for (int n = 0; n <= 255; ++n) {
        QString plain;
        for (int i = 0; i < n; ++i)
            plain += QChar(char16_t((n * 7 + i * 37) % 256)); // every code 0..255 occurs
        const QString stored = TCrypt::Encripta(plain);
        ASSERT_EQ(stored.size(), 2 * n);
        ASSERT_TRUE(OnlyUpperHex(stored)) << stored.toStdString();
        ASSERT_EQ(TCrypt::Desencripta(stored), plain) << "length " << n;
    }
}

TEST(Crypt, StoredFormIsReadLeniently) {
    struct Case {
        const char* stored;
        const char* plain;
    } cases[] = {
        {"1c50b3", "Ab~"},  // lower-case digits
        {"1c50B3", "Ab~"},  // mixed
        {"1C50B3F", "Ab~"}, // an odd last character is ignored
        {"1C50B3 ", "Ab~"}, {"1", ""},
    };
    // The trailing blank in "1C50B3 " and the lone "1" are both an odd last character, so they are
    // dropped rather than parsed, and "1" decodes to an empty string.
    for (const auto& c : cases)
        EXPECT_EQ(TCrypt::Desencripta(c.stored), c.plain) << c.stored;
}

TEST(Crypt, APairThatIsNotHexFailsTheWhole) {
    // Each string has its bad pair at positions 2 and 3, which is why the expected message quotes
    // mid(2, 2); signs, blanks, a "0x" prefix and full-width digits are all refused.
    const char16_t* bad[] = {u"1C4G", u"1Cg0", u"1C 5", u"1C-5",
                             u"1C+5", u"1C5 ", u"1C0x", u"1C\uFF11\uFF12"};
    for (const char16_t* s : bad) {
        const QString stored = QString::fromUtf16(s);
        try {
            TCrypt::Desencripta(stored);
            // Reached only when Desencripta returned instead of throwing.
            ADD_FAILURE() << "accepted " << stored.toStdString();
        } catch (const qv::ConvertError& e) {
            EXPECT_EQ(e.message(), "'" + stored.mid(2, 2) + "' is not a valid integer value");
        }
    }
}

TEST(Crypt, CodesAboveFFWrapToTheirLowByte) {
    // 0x0141 keeps only its low byte 0x41, which is 'A', so the result must equal the encryption
    // of "Ab".
    EXPECT_EQ(TCrypt::Encripta(QString(QChar(0x0141)) + "b"), TCrypt::Encripta("Ab"));
}
