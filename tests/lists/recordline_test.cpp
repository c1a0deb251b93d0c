/*
 * Checks the text line a record is turned into and the searches built on it. Make copies a Fields
 * value into a TScheda, RecordLine lays its pieces into fixed columns, and the tests read those
 * columns back by offset. FindNext and FindKey search through lines, SearchFilter and IsFlagged
 * look at a record's fields, and ForEachRecordWithLine reads a written archive back and hands on
 * each record whose line matches.
 */
#include "lists/recordline.h"

#include "archive/archive.h"
#include "lists/findnext.h"
#include "lists/recordfilter.h"
#include "tests/support/archivesteps.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Every member defaults to empty, so a short brace list such as {"a", "", "", "ab"} fills campo01,
// campo02, campo03, codice, data and note in that order and leaves the rest empty.
struct Fields {
    QString campo01 = {}, campo02 = {}, campo03 = {}, codice = {}, data = {}, note = {};
};

TScheda Make(const Fields& f) {
    TScheda r;
    r.SetField(TScheda::Campo01, f.campo01);
    r.SetField(TScheda::Campo02, f.campo02);
    r.SetField(TScheda::Campo03, f.campo03);
    r.SetField(TScheda::Codice, f.codice);
    r.SetField(TScheda::Data, f.data);
    r.SetField(TScheda::Note, f.note);
    return r;
}

QString Blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

} // namespace

TEST(RecordLine, PiecesStandInFixedColumns) {
    const QString line =
        RecordLine(Make({"Rossi", "Mario", "Via Roma 1", "CLI-7", "03/04/2022", "Da richiamare"}));
    // The widths add up as 25 + 2 + 25 + 2 + 25 + 7 ("  Cod. ") + 20 + 8 ("  Data: ") + 10 + 8 ("
    // Note: ") = 132. Each field here is shorter than its column, so it is followed by its column
    // width minus its length in blanks, e.g. 20 after "Rossi". The note follows with no padding.
    EXPECT_EQ(line, "Rossi" + Blanks(20) + "  " + "Mario" + Blanks(20) + "  " + "Via Roma 1" +
                        Blanks(15) + "  Cod. " + "CLI-7" + Blanks(15) + "  Data: " + "03/04/2022" +
                        "  Note: Da richiamare");
}

TEST(RecordLine, ColumnsAreCutOrPaddedToTheirWidth) {
    const QString thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    const QString code25 = "C0123456789012345678901234";
    struct Case {
        const char* name;
        Fields fields;
        int from, length; // 0-based
        QString expected;
    } cases[] = {
        {"field 1 of 30 is cut to 25", {thirty, "x"}, 0, 27, thirty.left(25) + "  "},
        {"field 1 of 3 is padded to 25", {"Abc", "x"}, 0, 27, "Abc" + Blanks(22) + "  "},
        {"empty field 1 gives 25 blanks", {"", "x"}, 0, 27, Blanks(25) + "  "},
        {"field 3 is cut at column 79", {"a", "b", thirty}, 54, 32, thirty.left(25) + "  Cod. "},
        {"code of 25 shows its first 20 in columns 87-106",
         {"a", "", "", code25.left(25)},
         86,
         28,
         code25.left(20) + "  Data: "},
        {"date sits in columns 115-124",
         {"a", "", "", "", "01/01/2020"},
         114,
         18,
         "01/01/2020  Note: "},
    };
    // The offsets follow from that layout: field 2 starts at 27, field 3 at 54, the code at 86 and
    // the date at 114. With no note, every line is 132 long.
    for (const Case& c : cases) {
        const QString line = RecordLine(Make(c.fields));
        EXPECT_EQ(line.mid(c.from, c.length), c.expected) << c.name;
        EXPECT_EQ(line.size(), 132) << c.name;
    }
}

// A column holds the first characters of its field, as many as fit: a longer field is cut,
// a shorter one shows whole and an empty one not at all, the rest being blanks.
TEST(RecordLine, AColumnShowsAsMuchOfItsFieldAsFits) {
    // Field 2, of 26 letters, loses its Z. The empty field 3 at 54 is all blanks, and the code
    // "ab" leaves 18 blanks in its 20-wide column.
    const QString line = RecordLine(Make({"a", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "", "ab"}));
    EXPECT_EQ(line.mid(27, 25), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(line.mid(86, 20), "ab" + Blanks(18));
    EXPECT_EQ(line.mid(54, 25), Blanks(25));
}

TEST(RecordLine, EmptyNoteEndsTheLineAtColumn132AndALongNoteIsKeptWhole) {
    const QString empty = RecordLine(Make({"Rossi"}));
    EXPECT_EQ(empty.size(), 132);
    EXPECT_TRUE(empty.endsWith("  Note: "));

    // The note has no width limit: 132 + 250 = 382, and it begins right at index 132.
    const QString note(250, QLatin1Char('n'));
    const QString full = RecordLine(Make({"Rossi", "", "", "", "", note}));
    EXPECT_EQ(full.size(), 382);
    EXPECT_EQ(full.mid(132), note);
}

TEST(RecordLine, FindNextFromTheTopOrAfterTheCurrentLine) {
    const QStringList lines = {"Rossi Mario", "Bianchi",    "Verdi", "Neri",
                               "Gialli",      "ROSSI Anna", "Blu"};
    struct Case {
        const char* name;
        int current;
        QString key, lastKey;
        int expected;
    } cases[] = {
        {"new key tests line 0 first", 3, "rossi", "", 0},
        {"same key goes on after the current line", 0, "rossi", "rossi", 5},
        {"same key wraps round to the top", 5, "rossi", "rossi", 0},
        {"a new key starts from the top again", 5, "ross", "rossi", 0},
        {"only the current line holds the key", 2, "verdi", "verdi", 2},
        {"nothing holds the key", 1, "viola", "viola", -1},
        {"an empty key finds nothing", 0, "", "", -1},
        {"a trailing blank needs a blank after the word", 0, "verdi ", "", -1},
        {"a trailing blank inside a line", 0, "rossi ", "", 0},
        {"capitals outside A-Z are not folded", 0, FindKey("ÉMILE"), "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindNext(lines, c.current, c.key, c.lastKey), c.expected) << c.name;
    EXPECT_EQ(FindNext({"Émile", "émile"}, 0, FindKey("éMILE"), ""), 1);
    EXPECT_EQ(FindNext({}, 0, "x", ""), -1);
}

TEST(RecordLine, FindKeyLowerCasesOnlyAToZAndKeepsBlanks) {
    // Only A-Z change; the blanks at both ends and the capital É pass through as they are.
    EXPECT_EQ(FindKey(" RoSSI É "), " rossi É ");
}

TEST(SearchFilter, SetFiltersMustAllOccurEachInItsOwnField) {
    TScheda r;
    r.SetField(TScheda::Campo01, "Mario Rossi");
    r.SetField(TScheda::Campo02, "Ècole Milano");
    r.SetField(TScheda::Campo10, "ultimo campo");
    r.SetField(TScheda::Campo11, "undicesimo");

    // Filter i is looked for only in field i+1, Campo01 to Campo10. SetCount counts the entries
    // among the first ten that are not blank-only, and an eleventh entry is dropped. Entries are
    // not trimmed, so " mario" misses "Mario Rossi", and "rossi " misses because Rossi ends the
    // field.
    struct Case {
        const char* name;
        QStringList typed;
        int setCount;
        bool passes;
    } cases[] = {
        {"no filter lets every record through", {}, 0, true},
        {"capitals of A-Z match", {"ROSSI"}, 1, true},
        {"a key in the wrong field does not match", {"", "rossi"}, 1, false},
        {"two set filters both found", {"mario", "milano"}, 2, true},
        {"two set filters, one missing", {"mario", "roma"}, 2, false},
        {"blanks only count as empty", {"  \t ", "milano"}, 1, true},
        {"a leading blank is kept and misses the field's start", {" mario"}, 1, false},
        {"a trailing blank matches a blank inside the field", {"mario "}, 1, true},
        {"a trailing blank at the field's end does not match", {"rossi "}, 1, false},
        {"an accented capital is not matched by its small letter", {"", "ècole"}, 1, false},
        {"the same accented capital matches", {"", "Ècole"}, 1, true},
        {"field 10 is filtered", {"", "", "", "", "", "", "", "", "", "ultimo"}, 1, true},
        {"field 10 set, not found", {"", "", "", "", "", "", "", "", "", "primo"}, 1, false},
        {"only ten filters exist", {"", "", "", "", "", "", "", "", "", "", "zzz"}, 0, true},
    };
    for (const Case& c : cases) {
        const SearchFilter f(c.typed);
        EXPECT_EQ(f.SetCount(), c.setCount) << c.name;
        EXPECT_EQ(f.Passes(r), c.passes) << c.name;
    }
}

TEST(Flagged, OnlyTheExactWordSi) {
    // Only what SetSegnala(true) writes counts as flagged. The small-letter word, an empty field
    // and a field never written all read as not flagged.
    struct Case {
        const char* name;
        std::function<void(TScheda&)> set;
        bool flagged;
    } cases[] = {
        {"flag set", [](TScheda& r) { r.SetSegnala(true); }, true},
        {"flag cleared", [](TScheda& r) { r.SetSegnala(false); }, false},
        {"small s", [](TScheda& r) { r.SetField(TScheda::Segnala, "sì"); }, false},
        {"empty", [](TScheda& r) { r.SetField(TScheda::Segnala, ""); }, false},
        {"never written", [](TScheda&) {}, false},
    };
    for (const Case& c : cases) {
        TScheda r;
        c.set(r);
        EXPECT_EQ(IsFlagged(r), c.flagged) << c.name;
    }
}

TEST(RecordLine, EveryRecordWithTheChosenLineIsHandedOnInArchiveOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Database.pro");
    ArchiveFile writer;
    // Fills fields 1 and 4 of the writer's one record and appends it, so the records are numbered
    // 1 to 4 in the order they are written.
    const auto add = [&](const QString& c1, const QString& c4) {
        writer.Record().SetField(TScheda::Campo01, c1);
        writer.Record().SetField(TScheda::Campo04, c4);
        qvtest::AppendRecord(writer, path);
    };
    add("Rossi", "primo");
    add("Bianchi", "secondo");
    // Differs only beyond the 25th character of field 1 and in field 4: the same line.
    add("Rossi", "terzo");
    add("Rossi" + Blanks(20) + "oltre", "quarto");

    ArchiveFile reader;
    std::vector<std::pair<QString, qint64>> seen;
    reader.Session(
        [&](ArchiveFile& a) {
            // The chosen line comes from the record writer still holds, wrapped in blanks that the
            // lookup ignores. Field 4 is not part of the line, so records 1, 3 and 4 match and
            // arrive with their 1-based numbers.
            ForEachRecordWithLine(a, "  " + RecordLine(writer.Record()) + " ",
                                  [&](const TScheda& r, qint64 n) {
                                      seen.emplace_back(r.Field(TScheda::Campo04), n);
                                  });
        },
        path);
    // The chosen line was the last record's; its first 25 columns are "Rossi" and blanks.
    const std::vector<std::pair<QString, qint64>> expected = {
        {"primo", 1}, {"terzo", 3}, {"quarto", 4}};
    EXPECT_EQ(seen, expected);
}
