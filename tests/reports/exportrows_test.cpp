// The export grid as it keeps a large archive: cells decoded from the stored bytes when
// shown, and written to the file from those bytes exactly as the cell's text would be.
#include "reports/exportmodel.h"
#include "reports/spreadsheet.h"

#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace qv;
using F = TScheda::FieldId;

namespace {

// What a piece of the file becomes when added through a SpreadsheetOut.
template <class Add> QByteArray Written(Add add) {
    QByteArray file;
    SpreadsheetOut out([&file](QByteArrayView chunk) { file.append(chunk); });
    add(out);
    out.Flush();
    return file;
}

QByteArray FromBytes(QByteArrayView bytes) {
    return Written([&](SpreadsheetOut& out) { AppendSpreadsheetCell(out, bytes); });
}

// A field's bytes as stored, blanks and all, as no writer of this program leaves them.
void Poke(TScheda& r, F f, const QByteArray& bytes) {
    const QByteArray cut = bytes.left(TScheda::Capacity(f));
    r.Bytes()[TScheda::Offset(f)] = static_cast<char>(cut.size());
    std::memcpy(r.Bytes() + TScheda::Offset(f) + 1, cut.constData(),
                static_cast<size_t>(cut.size()));
}

constexpr F kExported[] = {F::Campo01, F::Campo02, F::Campo03, F::Campo04, F::Campo05, F::Campo06,
                           F::Campo07, F::Campo08, F::Campo09, F::Campo10, F::Campo11, F::Campo12,
                           F::Campo13, F::Campo14, F::Campo15, F::Campo16, F::Campo17, F::Campo18,
                           F::Campo19, F::Campo20, F::Codice,  F::Data,    F::Note,    F::Segnala};

} // namespace

TEST(ExportBytes, EveryByteAnywhereIsWrittenAsItsCharacterWouldBe) {
    // Each byte at each place of the first words, where eight bytes are looked at at once,
    // and with blanks and control characters around it.
    for (int b = 0; b < 256; ++b) {
        for (int at = 0; at < 18; ++at) {
            QByteArray bytes(20, 'x');
            bytes[at] = static_cast<char>(b);
            for (const QByteArray& text : {bytes, " \t" + bytes + "\r\n ", bytes.left(at + 1)}) {
                const QByteArray expected = SpreadsheetCell(FromCodePage(text));
                ASSERT_EQ(FromBytes(text), expected) << "byte " << b << " at " << at;
            }
        }
    }
}

TEST(ExportBytes, TextsFullOfMarksAndBreaks) {
    std::mt19937 rng(11);
    const QByteArray alphabet = "ab &<>\n\r\t;#\x80\xE8\xEC\x81";
    for (int i = 0; i < 2000; ++i) {
        QByteArray text;
        const int length = static_cast<int>(rng() % 300);
        for (int k = 0; k < length; ++k)
            text += alphabet.at(static_cast<qsizetype>(rng() % alphabet.size()));
        ASSERT_EQ(FromBytes(text), SpreadsheetCell(FromCodePage(text))) << text.toStdString();
    }
}

TEST(ExportBytes, PiecesOfAnySizeArriveWholeAndInOrder) {
    const QByteArray big(3 << 20, 'b'); // larger than a chunk
    const QByteArray file = Written([&](SpreadsheetOut& out) {
        for (int i = 0; i < 100000; ++i)
            out.Add("<td>");
        out.Add(big);
        out.Add("</td>");
    });
    EXPECT_EQ(file, QByteArray("<td>").repeated(100000) + big + "</td>");
}

TEST(ExportGrid, CellsAreTheFieldsOfTheRecordsReadAndEmptyBeyond) {
    // Records at full capacity fill more than one of the blocks the rows are kept in.
    std::vector<TScheda> records(420);
    for (size_t i = 0; i < records.size(); ++i) {
        TScheda& r = records[i];
        for (F f : kExported)
            Poke(r, f, QByteArray(TScheda::Capacity(f), static_cast<char>('a' + (i + f) % 26)));
        if (i % 3 == 0) {
            Poke(r, F::Campo02, "  spazi \t");
            Poke(r, F::Note, "\x80 a<b &\r\n");
            Poke(r, F::Campo20, "");
            r.SetSegnala(i % 2 == 0);
        }
    }
    ExportRows rows;
    rows.Reserve(static_cast<qint64>(records.size()));
    for (const TScheda& r : records)
        rows.Append(r);
    ExportModel grid;
    const int shown =
        static_cast<int>(records.size()) + 5; // a load cut short: five rows never read
    grid.SetRows(std::move(rows), shown);
    ASSERT_EQ(grid.rowCount(), shown);

    for (int row = 0; row < shown; ++row) {
        const bool read = row < static_cast<int>(records.size());
        ASSERT_EQ(grid.Cell(row, 0), read ? QString::number(row + 1) : QString()) << row;
        for (int c = 1; c < ExportModel::kColumns; ++c) {
            const QString expected =
                read ? records[static_cast<size_t>(row)].Field(kExported[c - 1]) : QString();
            ASSERT_EQ(grid.Cell(row, c), expected) << row << " " << c;
            ASSERT_EQ(grid.data(grid.index(row, c)).toString(), expected) << row << " " << c;
        }
    }
    EXPECT_EQ(grid.Cell(3, 2), "spazi");
    EXPECT_EQ(grid.Cell(0, 24), QStringLiteral("Sì"));
}

TEST(ExportGrid, TheFileHoldsWhatTheCellsHoldTypedOrRead) {
    TScheda r;
    for (F f : kExported)
        r.SetField(f, QStringLiteral("campo <%1> & più").arg(f));
    ExportRows rows;
    rows.Append(r);
    rows.Append(r);
    ExportModel grid;
    grid.SetRows(std::move(rows), 4);
    // Typed into an editable cell of a read row and of a row never read; refused elsewhere.
    EXPECT_TRUE(grid.setData(grid.index(0, 1), QStringLiteral("  scritto ☃ a mano  ")));
    EXPECT_TRUE(grid.setData(grid.index(3, 23), QStringLiteral("nota\nnuova")));
    EXPECT_FALSE(grid.setData(grid.index(1, 0), QStringLiteral("99")));
    EXPECT_FALSE(grid.setData(grid.index(1, 21), QStringLiteral("codice")));
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("  scritto ☃ a mano  "));
    EXPECT_EQ(grid.Cell(1, 0), "2");

    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < ExportModel::kColumns; ++c) {
            const QByteArray file =
                Written([&](SpreadsheetOut& out) { grid.AddFileCell(row, c, out); });
            EXPECT_EQ(file, SpreadsheetCell(grid.Cell(row, c))) << row << " " << c;
        }

    // A new load forgets what was typed.
    ExportRows again;
    again.Append(r);
    grid.SetRows(std::move(again), 1);
    EXPECT_EQ(grid.Cell(0, 1), r.Field(F::Campo01));
}

TEST(ExportGrid, ARowIsWrittenAsItsCellsAre) {
    const QByteArray cellStart = "<td style=\"text-align: left;\">";
    TScheda plain, marked, edges;
    for (F f : kExported) {
        plain.SetField(f, QStringLiteral("campo %1 più").arg(f));
        Poke(marked, f, "a");
        Poke(edges, f, "b");
    }
    Poke(marked, F::Campo07, "x<y & z>w");
    Poke(marked, F::Note, "riga\r\nriga");
    Poke(edges, F::Campo03, "\r\n bordi \n"); // breaks only where the cell is trimmed
    ExportRows rows;
    for (const TScheda* r : {&plain, &marked, &edges, &plain})
        rows.Append(*r);
    ExportModel grid;
    grid.SetRows(std::move(rows), 6); // two rows never read
    EXPECT_TRUE(grid.setData(grid.index(3, 5), QStringLiteral("a <mano>")));

    for (int row = 0; row < grid.rowCount(); ++row) {
        QByteArray cells;
        for (int c = 1; c < ExportModel::kColumns; ++c)
            cells += cellStart + SpreadsheetCell(grid.Cell(row, c)) + "</td>";
        EXPECT_EQ(Written([&](SpreadsheetOut& out) { grid.AddFileRow(row, out); }), cells) << row;
    }
}
