/*
 * Tests reading and writing dates under the shared Formats settings. The fixture saves Formats,
 * applies SetDateSettings and then forces '/' as the separator, because SetDateSettings keeps
 * whatever separator is already set. TearDown restores the saved settings so that later tests find
 * them unchanged.
 */
#include "platform/dates.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

class Dates : public ::testing::Test {
protected:
    void SetUp() override {
        saved = Formats();
        SetDateSettings();
        Formats().DateSeparator = QLatin1Char('/');
    }
    void TearDown() override { Formats() = saved; }
    FormatSettings saved;
};

} // namespace

TEST_F(Dates, SetDateSettingsLeavesTheSeparatorToTheLocale) {
    // SetDateSettings replaces the date format and the decimal separator but keeps the '-' set
    // here, and DateToStr then writes with it.
    Formats() = FormatSettings{QString(), QLatin1Char('-'), QLatin1Char('.')};
    SetDateSettings();
    EXPECT_EQ(Formats().ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(Formats().DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(Formats().DateSeparator, QLatin1Char('-'));
    EXPECT_EQ(DateToStr(QDate(2021, 3, 5)), "05-03-2021");
}

TEST_F(Dates, WhichTextsAreDates) {
    struct Case {
        const char* text;
        int y, m, d; // 0 when refused
    } cases[] = {
        {"05/03/2021", 2021, 3, 5},
        {"5/3/2021", 2021, 3, 5},
        {"  05/03/2021 \t", 2021, 3, 5},
        {"29/02/2024", 2024, 2, 29},
        {"29/02/2000", 2000, 2, 29},
        {"29/02/2023", 0, 0, 0},
        {"29/02/1900", 0, 0, 0},
        {"31/04/2021", 0, 0, 0},
        {"30/04/2021", 2021, 4, 30},
        {"31/12/9999", 9999, 12, 31},
        {"01/01/1", 1, 1, 1},
        {"01/01/0001", 1, 1, 1},
        {"01/01/0000", 0, 0, 0},
        {"01/01/10000", 0, 0, 0},
        {"00/01/2021", 0, 0, 0},
        {"32/01/2021", 0, 0, 0},
        {"01/13/2021", 0, 0, 0},
        {"001/01/2021", 0, 0, 0},
        {"01/01", 0, 0, 0},
        {"01/01/2021/", 0, 0, 0},
        {"01//2021", 0, 0, 0},
        {"01-01-2021", 0, 0, 0},
        {"01/ 1/2021", 0, 0, 0},
        {"+1/01/2021", 0, 0, 0},
        {"aa/01/2021", 0, 0, 0},
        {"", 0, 0, 0},
    };
    // Year 0 is never accepted, so y = 0 marks a refused text. Accepted texts have a one- or
    // two-digit day and month and a year of 1 to 4 digits up to 9999, with blanks only at the
    // ends. Leap years follow the Gregorian rule, so 1900 refuses 29 February and 2000 accepts it.
    for (const auto& c : cases) {
        QDate d;
        const bool ok = TryStrToDate(QString::fromUtf8(c.text), d);
        EXPECT_EQ(ok, c.y != 0) << c.text;
        EXPECT_EQ(IsDate(QString::fromUtf8(c.text)), c.y != 0) << c.text;
        if (ok && c.y != 0) {
            EXPECT_EQ(d, QDate(c.y, c.m, c.d)) << c.text;
        }
    }
}

TEST_F(Dates, TheLocaleSeparatorIsTheOnlyOneAccepted) {
    Formats().DateSeparator = QLatin1Char('.');
    EXPECT_EQ(DateToStr(QDate(1999, 12, 31)), "31.12.1999");
    EXPECT_EQ(StrToDate("31.12.1999"), QDate(1999, 12, 31));
    EXPECT_FALSE(IsDate("31/12/1999"));
}

TEST_F(Dates, WrittenDatesReadBack) {
    // DateToStr pads day, month and year to 2, 2 and 4 digits, so each text is 10 long, and
    // StrToDate reads it back to the same date.
    for (const QDate d :
         {QDate(1, 1, 1), QDate(2024, 2, 29), QDate(9999, 12, 31), QDate(2020, 10, 7)}) {
        const QString text = DateToStr(d);
        EXPECT_EQ(text.size(), 10) << text.toStdString();
        EXPECT_EQ(StrToDate(text), d) << text.toStdString();
    }
    EXPECT_EQ(DateToStr(QDate(7, 8, 9)), "09/08/0007");
}

TEST_F(Dates, StrToDateRaisesWithTheText) {
    // Unlike TryStrToDate, StrToDate throws ConvertError on an impossible date, and the message
    // quotes the text.
    try {
        StrToDate("31/02/2021");
        FAIL() << "no error raised";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.message(), "'31/02/2021' is not a valid date");
    }
}
