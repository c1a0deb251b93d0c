/*
 * Checks the fixed binary layout of TScheda, in which each field is a length byte followed by a
 * fixed-capacity area, the fields sit back to back, and the whole record is 4442 bytes. Further
 * tests cover how SetField trims, converts to one byte per character and cuts the text, the two
 * fixed forms of the flag field, and how Field clamps a length byte larger than the capacity. Raw
 * copies bytes straight out of Bytes(), and Filler makes each field's text distinct from the next.
 */
#include "archive/scheda.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace qv;

namespace {

using F = TScheda::FieldId;

QByteArray Raw(const TScheda& r, int offset, int length) {
    return QByteArray(r.Bytes() + offset, length);
}

// A full-width text of its own for each field, so an overlap or a wrong width shows.
QString Filler(int field, int length) {
    QString s;
    // Each field starts its alphabet at a different letter: Filler(0, 3) is "ABC", Filler(1, 3) is
    // "BCD", and Filler(25, 2) wraps to "ZA".
    for (int i = 0; i < length; ++i)
        s += QChar(u'A' + (field + i) % 26);
    return s;
}

} // namespace

TEST(Scheda, FieldLayout) {
    static_assert(sizeof(TScheda) == 4442);
    struct Case {
        F field;
        int offset, capacity;
    } cases[] = {
        {TScheda::Campo01, 0, 50},    {TScheda::Campo02, 51, 50},   {TScheda::Campo12, 561, 50},
        {TScheda::Campo13, 612, 250}, {TScheda::Campo14, 863, 250}, {TScheda::Campo20, 2369, 250},
        {TScheda::Codice, 2620, 50},  {TScheda::Data, 2671, 10},    {TScheda::Note, 2682, 250},
        {TScheda::Segnala, 2933, 2},  {TScheda::File01, 2936, 250}, {TScheda::File02, 3187, 250},
        {TScheda::File03, 3438, 250}, {TScheda::Desc01, 3689, 250}, {TScheda::Desc02, 3940, 250},
        {TScheda::Desc03, 4191, 250},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TScheda::Offset(c.field), c.offset) << c.field;
        EXPECT_EQ(TScheda::Capacity(c.field), c.capacity) << c.field;
    }
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(TScheda::Offset(TScheda::Campo(n)), n <= 12 ? 51 * (n - 1) : 612 + 251 * (n - 13))
            << n;
}

TEST(Scheda, EveryFieldKeepsItsOwnFullText) {
    TScheda r;
    for (int f = 0; f < TScheda::FieldCount; ++f)
        r.SetField(F(f), Filler(f, TScheda::Capacity(F(f))));

    // Back to back, each length byte full: the record is exactly covered.
    int offset = 0;
    for (int f = 0; f < TScheda::FieldCount; ++f) {
        const int cap = TScheda::Capacity(F(f));
        // When the text fills the capacity, the length byte equals that capacity.
        EXPECT_EQ(static_cast<unsigned char>(r.Bytes()[offset]), cap) << f;
        EXPECT_EQ(Raw(r, offset + 1, cap), Filler(f, cap).toLatin1()) << f;
        EXPECT_EQ(r.Field(F(f)), Filler(f, cap)) << f;
        offset += 1 + cap;
    }
    EXPECT_EQ(offset, TScheda::kSize);
}

TEST(Scheda, FlagHasTwoFixedForms) {
    TScheda r;
    r.SetSegnala(true);
    // The flag always takes a length byte of 2 and two text bytes, which read back as "Sì" or
    // "No".
    EXPECT_EQ(Raw(r, 2933, 3), QByteArray("\x02\x53\xEC"));
    EXPECT_EQ(r.Field(TScheda::Segnala), QStringLiteral("Sì"));
    r.SetSegnala(false);
    EXPECT_EQ(Raw(r, 2933, 3), QByteArray("\x02\x4E\x6F"));
    EXPECT_EQ(r.Field(TScheda::Segnala), QStringLiteral("No"));
}

TEST(Scheda, TextIsTrimmedConvertedAndCut) {
    struct Case {
        F field;
        QString in;
        QByteArray stored; // the bytes after the length byte
        QString readBack;
    } cases[] = {
        {TScheda::Campo01, "  Rossi \t", "Rossi", "Rossi"},
        {TScheda::Codice, QStringLiteral("Città ☃"), "Citt\xE0 ?", QStringLiteral("Città ?")},
        {TScheda::Data, "01/02/2021xyz", "01/02/2021", "01/02/2021"},
        // 249 letters, a blank as the 250th character, more after: the cut keeps the
        // blank, readers trim it away.
        {TScheda::Desc01, QString(249, 'd') + " " + QString(50, 'e'), QByteArray(249, 'd') + " ",
         QString(249, 'd')},
        {TScheda::Note, "\r\n", "", ""},
    };
    for (const auto& c : cases) {
        TScheda r;
        r.SetField(c.field, c.in);
        const int off = TScheda::Offset(c.field);
        EXPECT_EQ(static_cast<unsigned char>(r.Bytes()[off]), c.stored.size()) << c.field;
        EXPECT_EQ(Raw(r, off + 1, static_cast<int>(c.stored.size())), c.stored) << c.field;
        EXPECT_EQ(r.Field(c.field), c.readBack) << c.field;
    }
}

TEST(Scheda, ShorterTextLeavesTheRestOfTheFieldAsItWas) {
    TScheda r;
    r.SetField(TScheda::Codice, "ABCDEFGH");
    r.SetField(TScheda::Codice, "xy");
    // Only the length byte and the first two bytes change; the old CDEFGH stay behind, and Field
    // stops at the length.
    EXPECT_EQ(Raw(r, 2620, 9), QByteArray("\x02xyCDEFGH"));
    EXPECT_EQ(r.Field(TScheda::Codice), "xy");
}

TEST(Scheda, LengthByteBeyondCapacityReadsTheCapacity) {
    TScheda r;
    r.SetField(TScheda::Note, "following field");
    // A 0xFF length byte in the 10-byte data field must be read as 10, so the read stops at the
    // field's end.
    char* data = r.Bytes() + TScheda::Offset(TScheda::Data);
    data[0] = static_cast<char>(0xFF);
    std::memcpy(data + 1, "31/12/1999", 10);
    EXPECT_EQ(r.Field(TScheda::Data), "31/12/1999");

    // Desc03 starts at 4191, so a length clamped to 250 ends exactly at byte 4442, the end of the
    // record.
    r.Bytes()[TScheda::Offset(TScheda::Desc03)] = static_cast<char>(0xFF); // the last field
    EXPECT_EQ(r.Field(TScheda::Desc03).size(), 0); // zero bytes trim to nothing, no overrun
}
