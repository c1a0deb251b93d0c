/*
 * Tests how SummarySelection picks records by date interval and code filter, how its title is set
 * while records are read, and how IntervalText lays out two dates. SetDateSettings runs first so
 * that texts such as "01/03/2024" read as dates.
 */
#include "lists/summary.h"
#include "platform/dates.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

TScheda Record(const QString& code, const QString& date) {
    TScheda r;
    r.SetField(TScheda::FieldId::Codice, code);
    r.SetField(TScheda::FieldId::Data, date);
    return r;
}

TEST(SummarySelection, IntervalIsInclusiveAndFilterMatchesAsTyped) {
    SetDateSettings();
    const QDate start(2024, 3, 1), end(2024, 3, 31);
    // Both ends of the interval are admitted. A blank-only filter admits any code; any other
    // filter is looked for inside the code with only A-Z folded and its blanks kept, so " ab"
    // misses "xab". A missing or invalid date is never admitted.
    struct Case {
        QString filter, code, date;
        bool admitted;
    } cases[] = {
        {"", "X", "01/03/2024", true},       {"", "", "31/03/2024", true},
        {"   ", "X", "15/03/2024", true},    {"", "X", "29/02/2024", false},
        {"", "X", "01/04/2024", false},      {"ab", "AB", "10/03/2024", true},
        {"ab", "XAB9", "10/03/2024", true},  {"ab", "cAbo", "10/03/2024", true},
        {"ab", "a b", "10/03/2024", false},  {"ab", "", "10/03/2024", false},
        {" ab", "x ab", "10/03/2024", true}, {" ab", "xab", "10/03/2024", false},
        {"àb", "ÀB", "10/03/2024", false},   {"àb", "àB", "10/03/2024", true},
        {"ab", "AB", "32/03/2024", false},   {"", "X", "", false},
    };
    for (const Case& c : cases) {
        SummarySelection s(c.filter, start, end);
        EXPECT_EQ(s.Admits(Record(c.code, c.date)), c.admitted)
            << c.filter.toStdString() << " / " << c.code.toStdString() << " / "
            << c.date.toStdString();
    }
}

TEST(SummarySelection, TitleFollowsTheReading) {
    SetDateSettings();
    const QDate day(2024, 3, 1);
    SummarySelection blank(" ", day, day);
    EXPECT_EQ(blank.Title(), QString());
    // Admits sets the title even for a record outside the interval. A blank filter gives the fixed
    // text, and a set filter gives its trimmed text once a record with a code is read.
    blank.Admits(Record("", "01/01/2000"));
    EXPECT_EQ(blank.Title(), QStringLiteral("Tutti i codici"));

    SummarySelection coded(" ab ", day, day);
    coded.Admits(Record("", "01/03/2024"));
    EXPECT_EQ(coded.Title(), QString()); // a record without a code does not set it
    coded.Admits(Record("ZZ", "01/01/1990"));
    EXPECT_EQ(coded.Title(), QStringLiteral("ab"));
}

TEST(SummarySelection, IntervalText) {
    EXPECT_EQ(IntervalText(" 01/03/2024 ", "31/03/2024"),
              QStringLiteral("Dal   01/03/2024   al   31/03/2024"));
}

} // namespace
