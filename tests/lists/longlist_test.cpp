// The lists' sorted order, for a few lines and for thousands checked against the rule itself
// (a-z as A-Z, then UTF-16 code, a beginning before the longer line, equal lines in the
// order they came), and the record line looked up again over a whole archive.
#include "lists/recordline.h"

#include "archive/archive.h"
#include "lists/linesort.h"
#include "platform/text.h"
#include "tests/support/archivesteps.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace qv;

namespace {

// The order as the lists define it, written the plain way.
bool RuleLess(const QString& a, const QString& b) {
    const QString x = UpperCaseAZ(a);
    const QString y = UpperCaseAZ(b);
    return std::lexicographical_compare(x.utf16(), x.utf16() + x.size(), y.utf16(),
                                        y.utf16() + y.size());
}

// Whether a comes before b once the two are sorted from the order b, a: only a line
// strictly before the other moves ahead of it.
bool SortsBefore(const QString& a, const QString& b) {
    QStringList lines = {b, a};
    SortLines(lines);
    return lines == QStringList{a, b};
}

QStringList ByRule(QStringList lines) {
    std::stable_sort(lines.begin(), lines.end(), RuleLess);
    return lines;
}

// A record-like line: the columns before the note, then the note, from small sets so that
// many lines share their leading columns, with the letters that folding must leave alone.
QString Line(std::mt19937& rng, int distinct) {
    static const QString letters = QStringLiteral("aAbBzZ [`{@éÉ") + QChar(0x8061) + QChar(0x8041) +
                                   QChar(0xE041) + QChar(0x20AC) + QChar(0xD83D) + QChar(0xDE00);
    auto text = [&](int length) {
        QString t;
        for (int i = 0; i < length; ++i)
            t += letters.at(static_cast<qsizetype>(rng() % letters.size()));
        return t;
    };
    auto column = [&](int width) {
        // A value from a small set, so equal columns are common.
        std::mt19937 pick(static_cast<unsigned>(rng() % static_cast<unsigned>(distinct)));
        QString value;
        for (int i = 0; i < width; ++i)
            value += letters.at(static_cast<qsizetype>(pick() % letters.size()));
        return value;
    };
    return column(25) + "  " + column(25) + "  " + column(25) + "  Cod. " + column(20) +
           "  Data: " + column(10) + "  Note: " + text(static_cast<int>(rng() % 6));
}

} // namespace

TEST(RecordLine, SortFoldsOnlyAToZThenGoesByCode) {
    QStringList lines = {"émile", "Zeta", "alfa", "Émile", "ALFA2",
                         "alfa ", "[x",   "ax",   "Bravo", "bravo"};
    SortLines(lines);
    // A prefix first; a blank before a digit; "a" counts as "A" (before "["); accented
    // capitals come after Z and before their small letters; equal lines keep their order.
    EXPECT_EQ(lines, (QStringList{"alfa", "alfa ", "ALFA2", "ax", "Bravo", "bravo", "Zeta", "[x",
                                  "Émile", "émile"}));
    EXPECT_TRUE(SortsBefore("alfa", "ALFA2"));
    EXPECT_FALSE(SortsBefore("Bravo", "bravo"));
    EXPECT_FALSE(SortsBefore("bravo", "Bravo"));
}

TEST(LongList, SortsAsTheRuleSays) {
    const struct {
        const char* name;
        int lines;
        int distinct; // values per column
    } cases[] = {
        {"many lines sharing their columns", 3000, 3},
        {"every column different", 9000, 1 << 20},
        {"a short list", 50, 2},
    };
    for (const auto& c : cases) {
        std::mt19937 rng(7);
        QStringList lines;
        for (int i = 0; i < c.lines; ++i)
            lines << Line(rng, c.distinct);
        // Lines that differ only in the case of a-z, or where one is the beginning of the
        // other, sort as equal or by length whatever path the sort takes.
        lines << lines.at(5).toLower() << lines.at(5).toUpper() << lines.at(5) + "x"
              << lines.at(5).left(130);
        std::shuffle(lines.begin(), lines.end(), rng);
        const QStringList expected = ByRule(lines);
        SortLines(lines);
        EXPECT_EQ(lines, expected) << c.name;
    }
}

TEST(LongList, LinesShorterThanTheColumnsSortToo) {
    std::mt19937 rng(3);
    QStringList lines;
    for (int i = 0; i < 2000; ++i)
        lines << Line(rng, 4).left(static_cast<qsizetype>(rng() % 140));
    const QStringList expected = ByRule(lines);
    SortLines(lines);
    EXPECT_EQ(lines, expected);
}

TEST(LongList, ComparesEveryPositionAlike) {
    // A difference at each position of the first words, where units are compared four at a time.
    const QString base = QStringLiteral("abcdefghijkl");
    for (int at = 0; at < base.size(); ++at) {
        struct Case {
            QChar left, right;
            bool less;
        } cases[] = {
            {u'a', u'B', true}, // a counts as A
            {u'b', u'A', false},
            {u'z', u'[', true},                    // Z comes before [
            {u'`', u'a', false},                   // ` comes after A
            {u'{', u'a', false},                   // { is no letter
            {QChar(0x8061), u'a', false},          // its low bits read 'a', but it is no letter
            {QChar(0x8041), QChar(0x8061), true},  // nor is this one its capital
            {QChar(0x00E9), QChar(0x00C9), false}, // accented letters are not folded
        };
        for (const Case& c : cases) {
            QString l = base, r = base;
            l[at] = c.left;
            r[at] = c.right;
            EXPECT_EQ(SortsBefore(l, r), c.less) << "position " << at << " " << l.toStdString();
            EXPECT_EQ(SortsBefore(l, r), RuleLess(l, r)) << "position " << at;
        }
    }
    EXPECT_TRUE(SortsBefore(base.left(7), base));
    EXPECT_FALSE(SortsBefore(base, base.left(7)));
    EXPECT_FALSE(SortsBefore(base, base.toUpper()));
}

TEST(LongList, TheChosenLineFindsItsRecordsOverAWholeArchive) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Database.pro");
    ArchiveFile writer;
    QStringList chosen;
    for (int i = 0; i < 300; ++i) {
        TScheda& r = writer.Record();
        r.SetField(TScheda::Campo01, QStringLiteral("Scheda %1").arg(i % 100));
        r.SetField(TScheda::Campo04, QStringLiteral("solo qui %1").arg(i)); // not in the line
        r.SetField(TScheda::Note, i % 2 ? QStringLiteral("nota lunga %1").arg(i % 100) : QString());
        qvtest::AppendRecord(writer, path);
        if (i < 100)
            chosen << RecordLine(r);
    }
    ArchiveFile reader;
    for (int k : {0, 1, 57, 99}) {
        std::vector<qint64> numbers;
        reader.Session(
            [&](ArchiveFile& a) {
                // Blanks around the chosen text do not count, on either side.
                ForEachRecordWithLine(
                    a, "  " + chosen.at(k) + "\t",
                    [&](const TScheda&, qint64 number) { numbers.push_back(number); });
            },
            path);
        EXPECT_EQ(numbers, (std::vector<qint64>{k + 1, k + 101, k + 201})) << k;
    }
}
